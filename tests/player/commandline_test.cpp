// The player's command line read in-process: each option's value taken, and an empty or bad
// one refused with what the option needs.
#include "player/script/commandline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/platform/module.h"

namespace {

// Reads the words after the program's name; the error, or empty when they were taken.
std::string readwords(std::vector<const char*> words, playeroptions& out) {
  words.insert(words.begin(), "qem-player");
  std::string error;
  if (!readcommandline(static_cast<int>(words.size()), words.data(), out, error) && error.empty())
    return "refused without a reason";
  return error;
}

TEST(commandline, takeseachoptionsvalue) {
  playeroptions out;
  EXPECT_EQ(readwords({"--plugins",
                       "lib",
                       "--catalog=none",
                       "--scene",
                       "panorama/0",
                       "--trace",
                       "-",
                       "--record",
                       "r.play",
                       "--snapshot=s.svg",
                       "--png",
                       "pictures",
                       "--seed",
                       "7",
                       "--step",
                       "1/30",
                       "--frames",
                       "0",
                       "--fullscreen",
                       "1",
                       "--labels",
                       "demo.play"},
                      out),
            "");
  EXPECT_EQ(out.plugins, "lib");
  EXPECT_EQ(out.catalog, "none");
  EXPECT_EQ(out.scene, "panorama/0");
  EXPECT_EQ(out.trace, "-");
  EXPECT_EQ(out.record, "r.play");
  EXPECT_EQ(out.snapshot, "s.svg");
  EXPECT_EQ(out.png, "pictures");
  EXPECT_EQ(out.seed, 7u);
  EXPECT_DOUBLE_EQ(out.step, 1.0 / 30.0);
  EXPECT_EQ(out.frames, 0);
  EXPECT_EQ(out.fullscreen, 1);
  EXPECT_TRUE(out.labels);
  EXPECT_EQ(out.script, "demo.play");
  EXPECT_FALSE(out.noarguments);
}

// No word at all, as a double-click starts the program, is told apart from one word.
TEST(commandline, tellsnowordsatallapart) {
  playeroptions none, one;
  EXPECT_EQ(readwords({}, none), "");
  EXPECT_TRUE(none.noarguments);
  EXPECT_EQ(readwords({"--labels"}, one), "");
  EXPECT_FALSE(one.noarguments);
}

// Words that are not options: a SCRIPT (also "-", a name that starts with another sign, and
// anything after "--"), and the faults of the rest.
TEST(commandline, tellsascriptfromanoptionandsayswhatiswrong) {
  struct wordcase {
    std::vector<const char*> words;
    std::string error;
    const char* script;
  };
  const wordcase cases[] = {
      {{"-"}, "", "-"},
      {{"+x.play"}, "", "+x.play"},
      {{"--", "--labels"}, "", "--labels"},
      {{"a.play", "b.play"}, "only one SCRIPT may be given, not 'b.play' as well", "a.play"},
      {{"--labels=1"}, "the option --labels takes no value", nullptr},
      {{"-x"}, "unknown option '-x'", nullptr},
      {{"-+x"}, "unknown option '-+x'", nullptr},
      {{"-scene=a"}, "unknown option '-scene=a'", nullptr},
      {{"--seed"}, "the option --seed needs a value", nullptr},
  };
  for (const wordcase& c : cases) {
    playeroptions out;
    EXPECT_EQ(readwords(c.words, out), c.error) << c.words[0];
    EXPECT_EQ(out.script.value_or(""), c.script ? c.script : "") << c.words[0];
    EXPECT_FALSE(out.labels) << c.words[0];
  }
}

TEST(commandline, thehelpnamesthemodulesofthisplatform) {
  const std::string modules =
      std::string("qem-dossier") + moduleending + " and qem-panorama" + moduleending;
  EXPECT_NE(usage().find(modules), std::string::npos) << usage();
}

// Numbers outside their range are refused: frames below 0, monitors below 1.
TEST(commandline, refusesnumbersoutsidetheirrange) {
  playeroptions out;
  EXPECT_EQ(readwords({"--frames", "-1"}, out),
            "the option --frames needs a whole number, 0 or more, not '-1'");
  EXPECT_EQ(readwords({"--fullscreen", "0"}, out),
            "the option --fullscreen needs a monitor's number, 1 for the primary, not '0'");
  EXPECT_EQ(readwords({"--fullscreen", "2"}, out), "");
  EXPECT_EQ(out.fullscreen, 2);
}

// An empty value, given apart or after '=', is refused with what each option needs.
TEST(commandline, refusesanemptyvaluesayingwhattheoptionneeds) {
  const std::pair<const char*, const char*> needs[] = {
      {"--plugins", "a folder"},
      {"--catalog", "a file or none"},
      {"--scene", "a scene name"},
      {"--trace", "a file or -"},
      {"--record", "a file"},
      {"--snapshot", "a file"},
      {"--png", "a folder"},
      {"--seed", "a whole number, 0 or more"},
      {"--step", "seconds (a number or a ratio A/B, 0 or more)"},
      {"--frames", "a whole number, 0 or more"},
      {"--fullscreen", "a monitor's number, 1 for the primary"},
  };
  for (const auto& [name, what] : needs) {
    const std::string expected = std::string("the option ") + name + " needs " + what + ", not ''";
    playeroptions apart, joined;
    EXPECT_EQ(readwords({name, ""}, apart), expected);
    const std::string withequals = std::string(name) + "=";
    EXPECT_EQ(readwords({withequals.c_str()}, joined), expected);
  }
}

}  // namespace
