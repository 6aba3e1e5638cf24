// Bad input through the real qem-player: each case's exit status, a word of its message, and
// that no file it was given changed.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "playerrun.h"

namespace {

struct badinput {
  const char* what;
  // The command line. "@script" is the case's script, written to a file first; "@folder" a
  // folder; "@NAME=TEXT" a file NAME made with TEXT, which must hold TEXT still afterwards.
  std::vector<std::string> args;
  std::string script;
  int status;
  // A part of the message on the standard error stream (status 0: of standard output).
  std::string message;
  const char* input = "</dev/null";  // how the shell gives standard input
  const char* output = "";           // and standard output (empty: to a file)
};

void PrintTo(const badinput& b, std::ostream* out) {
  *out << b.what;
}

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class badinputs : public ::testing::TestWithParam<badinput> {};

TEST_P(badinputs, giveastatusandamessageandchangenofile) {
  const badinput& b = GetParam();
  std::map<std::string, std::string> given;  // path -> text it must hold
  std::vector<std::string> args;
  for (const std::string& arg : b.args) {
    if (arg == "@script") {
      args.push_back(tempfile("script.play", b.script));
      given[args.back()] = b.script;
    } else if (arg == "@folder") {
      args.push_back(::testing::TempDir());
    } else if (arg.rfind('@', 0) == 0) {
      size_t equals = arg.find('=');
      std::string text = arg.substr(equals + 1);
      args.push_back(tempfile(arg.substr(1, equals - 1), text));
      given[args.back()] = text;
    } else {
      args.push_back(arg);
    }
  }
  playerrun run = runplayerwith(args, b.input, b.output);
  EXPECT_EQ(run.status, b.status) << run.err;
  if (b.status == 0) {
    EXPECT_TRUE(has(run.out, b.message)) << run.out;
  } else {
    EXPECT_TRUE(has(run.err, "qem-player: ")) << run.err;
    EXPECT_TRUE(has(run.err, b.message)) << run.err;
  }
  for (const auto& [path, text] : given) EXPECT_EQ(readfile(path), text) << path;
}

const std::string folder = ::testing::TempDir();

INSTANTIATE_TEST_SUITE_P(
    cases, badinputs,
    ::testing::Values(
        // The command line.
        badinput{"option",
                 {"--colour", "red"},
                 "",
                 2,
                 "unknown option '--colour'\nTry 'qem-player --help'."},
        badinput{"optionvalue",
                 {"--frames", "-3"},
                 "",
                 2,
                 "the option --frames needs a whole number, 0 or more, not '-3'"},
        badinput{"steps", {"--step", "fast"}, "", 2, "the option --step needs seconds"},
        badinput{"novalue", {"--seed"}, "", 2, "the option --seed needs a value"},
        badinput{"twoscripts", {"a.play", "b.play"}, "", 2, "only one SCRIPT"},
        badinput{"console", {"--console"}, "", 2, "the console needs a terminal"},
        badinput{"consoletrace",
                 {"--console", "--trace", "-"},
                 "",
                 2,
                 "the console shows its screen on standard output; give --trace a file"},
        badinput{
            "consoleframes", {"--console", "--frames", "5"}, "", 2, "--frames is for a script"},
        // What the player is given to read.
        badinput{"noscript",
                 {"/nonexistent/tour.play"},
                 "",
                 1,
                 "cannot read the script /nonexistent/tour.play"},
        badinput{"scriptfolder", {"@folder"}, "", 1, "it is a folder"},
        badinput{"catalogfolder",
                 {"--catalog", "@folder", "/dev/null"},
                 "",
                 1,
                 "cannot read the catalogue " + folder + ": it is a folder"},
        badinput{"readerror",
                 {"-"},
                 "",
                 1,
                 "cannot read standard input at line 1: Is a directory",
                 "</"},
        badinput{"endlessline",
                 {"/dev/zero"},
                 "",
                 2,
                 "/dev/zero:1: expected a line of at most 65536 bytes"},
        badinput{"endlesscatalog",
                 {"--catalog", "/dev/zero", "/dev/null"},
                 "",
                 1,
                 "cannot read the catalogue /dev/zero: it is longer than 1048576 bytes"},
        badinput{"catalogtwice",
                 {"--catalog", "@twice.txt=scene qem/trio\ntext qem/trio\n", "/dev/null"},
                 "",
                 1,
                 ", line 2: 'qem/trio' is declared twice (first on line 1)"},
        badinput{"catalognul",
                 {"--catalog", std::string("@nul.txt=scene qem/tr\0io\n", 25), "/dev/null"},
                 "",
                 1,
                 ", line 1: a NUL byte"},
        badinput{"catalogtoomuch",
                 {"--catalog", "@sets.txt=" + slidesets(2000), "/dev/null"},
                 "",
                 1,
                 ", line 20: the catalogue makes more than 20000 scenes, slides, textures and "
                 "capture sources"},
        badinput{"modules",
                 {"--plugins", "/nonexistent/lib", "/dev/null"},
                 "",
                 1,
                 "cannot load the plug-in /nonexistent/lib/qem-dossier.so"},
        badinput{"scene",
                 {"--scene", "dossier/none", "/dev/null"},
                 "",
                 1,
                 "no scene is registered as 'dossier/none'"},
        // Script lines.
        badinput{"scriptline",
                 {"@script"},
                 "key x\n\n# note\nframe two\nkey y\n",
                 2,
                 "script.play:4: expected a frame count (a whole number, 0 or more), not 'two'"},
        badinput{"nul",
                 {"@script"},
                 std::string("frame\nkey a\0b\n", 13),
                 2,
                 "script.play:2: expected no NUL byte"},
        badinput{"byteordermark",
                 {"@script"},
                 "\xEF\xBB\xBF"
                 "frame\n",
                 0,
                 "> frame    [line 1]"},
        badinput{"scriptscene",
                 {"@script"},
                 "frame\nscene nowhere\n",
                 1,
                 "script.play:2: no scene is registered as 'nowhere'"},
        badinput{"dumpscene", {"@script"}, "dump nowhere\n", 1, "script.play:1: no scene"},
        badinput{"infiniteclock",
                 {"@script"},
                 "advance 1e308\nadvance 1e308\n",
                 1,
                 "script.play:2: the clock would pass the largest finite time"},
        badinput{"infiniteframe",
                 {"--step", "1e308", "@script"},
                 "clock 1.7e308\nframe\n",
                 1,
                 "script.play:2: the clock would pass the largest finite time"},
        badinput{"largestdepth",
                 {"@script"},
                 "iopt exec 2147483647\nload\nframe\ndump\n",
                 0,
                 "exec=\"2147483647\""},
        // What the player writes.
        badinput{"record",
                 {"--record", "/nonexistent/r.play", "/dev/null"},
                 "",
                 1,
                 "cannot write the record /nonexistent/r.play"},
        badinput{"snapshot",
                 {"--snapshot", "/nonexistent/s.svg", "/dev/null"},
                 "",
                 1,
                 "cannot write the snapshot /nonexistent/s.svg"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
