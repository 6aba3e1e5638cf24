// qem-player end to end: the built program with the built plug-ins, read through its trace,
// its standard output and its exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "player/front/front.h"
#include "player/platform/module.h"
#include "playerrun.h"

namespace {

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The plug-ins' declarations: every declare record after the catalogue's, as "NAME CLASS".
std::vector<std::string> plugindeclarations(const playerrun& run) {
  std::vector<std::string> found;
  for (const std::string& line : run.records("declare")) {
    // A null class is no JSON string, and textfield would return "" for it, so it is looked for
    // first.
    std::string cls = has(line, "\"class\":null") ? "null" : textfield(line, "class");
    // The catalogue's declarations are told apart by their class, content, and not by their place
    // in the trace.
    if (cls != "content") found.push_back(textfield(line, "name") + " " + cls);
  }
  return found;
}

TEST(player, declaresthecatalogueandthenbothpluginsinorder) {
  playerrun run = runplayer({"--trace", "-"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> declares = run.records("declare");
  ASSERT_FALSE(declares.empty());
  EXPECT_EQ(textfield(declares.front(), "name"), "menu/dots");  // the catalogue comes first
  // dossier/sample is expected twice, first as dossiersample and later as dossier: each
  // declaration has its own record, also when the name was declared before.
  EXPECT_EQ(plugindeclarations(run),
            (std::vector<std::string>{
                "dossier/try dossiertry", "dossier/knot mesh", "dossier/sample dossiersample",
                "dossier/morph dossiermorph", "scene/x layoutscene", "dossier/game dossiergame",
                "dossier dossier", "party/rundo party", "qem/display display", "qem/game game",
                "dossier/sample dossier", "dossier/0 dossier", "dossier/1 panorama",
                "panorama/try dossiertry", "panorama/0 panoramatest", "panorama/1 cameratest"}));
  // The modules' own lines on the standard error stream.
  EXPECT_TRUE(has(run.err, "Loading (qem) dossier \n")) << run.err;
  EXPECT_TRUE(has(run.err, "Loading (qem) panorama \n")) << run.err;
}

TEST(player, tracesthekeylinesandthestatuslinesofakeyscript) {
  playerrun run = runplayer({"--scene", "dossier/try", "--trace", "-"}, "key 5\nframe\nkey 7q\n");
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> events = run.records("event");
  // One event for each key and not for each command: "key 5" gives one, "key 7q" two.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0], R"({"op":"event","kind":"key","value":"5","result":1,"keyline":"key: 5"})");
  EXPECT_EQ(textfield(events[1], "keyline"), "key: 7");
  // 'q' is not the trial scene's: the base answers 0 and the key line stays.
  EXPECT_TRUE(has(events[2], R"("result":0,"keyline":"key: 7")")) << events[2];
  std::vector<std::string> messages = run.records("message");
  // The script draws a single frame, between the two key commands, so its status line shows the 5
  // and not yet the 7.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], R"({"op":"message","frame":1,"on":"dossier/try","x":100,"y":568,)"
                         R"("argb":4294932600,"text":"pelundrix [5]"})");
}

TEST(player, writesbytesthatarenotutf8asescapes) {
  // The doubled backslashes reach the script as single ones, so the player itself reads \xEB as
  // one byte.
  playerrun run = runplayer({"--scene", "dossier/try", "--trace", "-"},
                            "key \\xEB\\x01\ncm name \\xEB\\xC3\\xA9\"\\\\\n");
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> events = run.records("event");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(has(events[0], R"("value":"\u00eb")")) << events[0];
  EXPECT_TRUE(has(events[1], R"("value":"\u0001")")) << events[1];
  // The bytes C3 A9 would be a valid UTF-8 pair, but behind a stray EB each byte of the value gets
  // an escape of its own. The quote and the backslash get the usual JSON ones.
  EXPECT_TRUE(has(run.out, R"({"op":"cm","name":"name","value":"\u00eb\u00c3\u00a9\"\\"})"))
      << run.out;
}

// The records between the command on line from and the next command.
std::vector<std::string> ofcommand(const playerrun& run, int from) {
  std::vector<std::string> found;
  bool inside = false;
  for (const std::string& line : run.lines()) {
    if (line.rfind(R"({"op":"command")", 0) == 0)
      inside = has(line, "\"line\":" + std::to_string(from) + ",");
    else if (inside)
      found.push_back(line);
  }
  return found;
}

TEST(player, tracesthesamplesmodesinitskeylinesandstatusline) {
  playerrun run = runplayer({"--trace", "-"}, "frame\nkey nxw\nframe\n");
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> keylines, modes;
  // The key command is the script's second line.
  for (const std::string& line : ofcommand(run, 2)) {
    if (line.rfind(R"({"op":"event")", 0) == 0) keylines.push_back(textfield(line, "keyline"));
    // The name is left open after "meta:c", so that longer names beginning with it are taken too.
    if (line.rfind(R"({"op":"cm","name":"meta:c")", 0) == 0)
      modes.push_back(textfield(line, "value"));
  }
  EXPECT_EQ(keylines, (std::vector<std::string>{"key: n", "key: x", "key: w"}));
  // The mode as each key found it ('c', left by the start macro), and '-' when 'n' clears it.
  EXPECT_EQ(modes, (std::vector<std::string>{"c", "-", ":", "x"}));
  // The frames stand before and after the keys, so the two status lines show the mode at the
  // start, c, and the one that the keys left, x.
  std::vector<std::string> status;
  for (const std::string& line : run.records("message")) status.push_back(textfield(line, "text"));
  EXPECT_EQ(status, (std::vector<std::string>{"dossier [0] (c) ", "dossier [0] (x) "}));
}

TEST(player, opensframeswithaframerecordandcountsthem) {
  playerrun run =
      runplayer({"--scene", "dossier/try", "--trace", "-", "--step", "1/4", "--frames", "2"},
                "frame 2\nclock 10\nframe\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // The step is added before a frame is traced: 0.25 and 0.5, then 10.25 once the clock is set to
  // 10. The two frames of --frames follow the script, at 10.5 and 10.75, and the numbers run on
  // through all five.
  EXPECT_EQ(run.records("frame"),
            (std::vector<std::string>{
                R"({"op":"frame","n":1,"clock":0.25})", R"({"op":"frame","n":2,"clock":0.5})",
                R"({"op":"frame","n":3,"clock":10.25})", R"({"op":"frame","n":4,"clock":10.5})",
                R"({"op":"frame","n":5,"clock":10.75})"}));
  // Every record of a frame's drawing names that frame.
  std::vector<std::string> lines = run.lines();
  // A draw record ahead of the first frame would have to name frame 0.
  std::string frame = "0";
  for (const std::string& line : lines) {
    // {"op":"frame","n": is 18 characters long, so the number starts at index 18. One digit is
    // enough for the five frames here.
    if (line.rfind(R"({"op":"frame")", 0) == 0) frame = line.substr(18, 1);
    if (line.rfind(R"({"op":"draw")", 0) == 0) {
      EXPECT_TRUE(has(line, "\"frame\":" + frame + ",")) << line;
    }
  }
}

TEST(player, runsafieldteststagethroughselectionandupdate) {
  playerrun run = runplayer({"--scene", "panorama/0", "--trace", "-"},
                            "set selection 1\niopt update 1\nframe\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // The stage's records in the order they happened: command, background, walking speed.
  std::vector<std::string> lines = run.lines();
  // Gives the index of the first line equal to record, or the number of lines when there is none.
  auto at = [&](const std::string& record) {
    return std::find(lines.begin(), lines.end(), record) - lines.begin();
  };
  auto exec = at(R"({"op":"exec","text":"n:ran:p3:b0lwc:z"})");
  // The raw string needs a delimiter, x, because the text itself holds a bracket followed by a
  // quote.
  auto colour = at(R"x({"op":"cm","name":"bgcolor","value":"(0,0,20)"})x");
  auto speed = at(R"({"op":"ds","name":"walk:speed","value":30})");
  // The frame's clock is one default step, a sixtieth of a second.
  EXPECT_LT(at(R"({"op":"frame","n":1,"clock":0.016666666666666666})"), exec);
  EXPECT_LT(exec, colour);
  EXPECT_LT(colour, speed);
  // Closes the chain: a missing record would have the index lines.size(), so with this check all
  // four are known to be there and in order.
  EXPECT_LT(speed, static_cast<long>(lines.size()));
  ASSERT_EQ(run.records("state").size(), 1u);
  // The script set update to 1 before the frame; by the time of the dump it must be back at 0.
  EXPECT_TRUE(has(run.records("state")[0], R"("update":"0")")) << run.records("state")[0];
}

TEST(player, dumpsthesampledossierafterloading) {
  // No scene is named, so this also checks that dossier/sample is the one loaded by default.
  playerrun run = runplayer({"--trace", "-"}, "dump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.records("state").size(), 1u);
  const std::string state = run.records("state")[0];
  EXPECT_TRUE(has(state, R"({"op":"state","scene":"dossier/sample","selection":0,)"
                         R"("switches":[1,1,1,1,1,1,1,1,1,1,1,0],)"))
      << state;
  EXPECT_TRUE(
      has(state, R"("options":{"exec":"0","help":"help","start":"1","text":"text/design"})"))
      << state;
  EXPECT_TRUE(has(state,
                  R"x("parts":[null,"mesh:knot","shader(fx=blue):mesh:raven","mesh:nana",)x"
                  R"x("qem/morph","lecture/casus","qem/trio","anim/trio","effect/spectrum",)x"
                  R"x("qem/flag","qem/water",null],)x"))
      << state;
  EXPECT_TRUE(
      has(state, R"("focus":null,"current":null,"caption":"sample dossier","title":"scene",)"))
      << state;
  // Loading ends with a reset: every child is there, and hidden.
  EXPECT_TRUE(has(state, R"({"key":"water","scene":"qem/water","excluded":1,"options":{},)"))
      << state;
  size_t children = 0, hidden = 0;
  for (size_t at = state.find("{\"key\":"); at != std::string::npos;
       at = state.find("{\"key\":", at + 1)) {
    ++children;
    // Looks at the first excluded field after this child's key. The 13 characters are those of
    // "excluded":1, with its comma, and a match adds 1.
    hidden += state.compare(state.find("\"excluded\":", at), 13, "\"excluded\":1,") == 0;
  }
  // The number is fixed, so a child added to the sample dossier or taken from it has to be counted
  // here too.
  EXPECT_EQ(children, 62u);
  // Compared with the count of children, so that a single visible child fails the test.
  EXPECT_EQ(hidden, children);
}

TEST(player, givesthesametracebyteforbyteforthesamescript) {
  // Goes through keys, an event, a change of scene and a selection, so that the comparison covers
  // more than plain frames.
  const std::string script =
      "key c1\nframe 30\nkey xw\nevent arrow up\nframe 5\nscene panorama/try\n"
      "set selection 2\nframe 20\ndump\n";
  playerrun first = runplayer({"--trace", "-", "--seed", "7"}, script);
  playerrun second = runplayer({"--trace", "-", "--seed", "7"}, script);
  ASSERT_EQ(first.status, 0) << first.err;
  // Two traces that are both empty would be equal as well; this makes sure there is something to
  // compare.
  EXPECT_GT(first.lines().size(), 100u);
  EXPECT_EQ(first.out, second.out);
}

TEST(player, namesthebadlineofacatalogue) {
  // The first line is a good one, so the number in the message must come from counting lines. In
  // the second, b is one word more than a scene line takes.
  std::string catalog = tempfile("catalog.txt", "scene qem/trio\nscene a b\n");
  playerrun run = runplayer({"--catalog", catalog});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(has(run.err, catalog + ", line 2: unexpected 'b'")) << run.err;
}

TEST(player, namesamodulewithoutitsentry) {
  // A folder whose qem-dossier.so is (a copy of) the panorama module: it loads, but has no
  // load_dossier.
  std::filesystem::path folder = tempfile("lib", "");
  // tempfile is used only for its unique name: the file it wrote is removed and a folder of that
  // name made, which goes away with the process's own folder.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directory(folder);
  const std::string ending = moduleending;
  // The modules are found from the program's path, two levels up and then in lib: X/bin/qem-player
  // leads to X/lib.
  std::filesystem::path real = std::filesystem::path(QEM_PLAYER).parent_path().parent_path() /
                               "lib" / ("qem-panorama" + ending);
  std::filesystem::copy_file(real, folder / ("qem-dossier" + ending));
  // The panorama module is there under its right name too, so that its absence cannot be what ends
  // the run.
  std::filesystem::copy_file(real, folder / ("qem-panorama" + ending));
  playerrun run = runplayer({"--plugins", folder.string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(has(run.err, "qem-dossier" + ending + " has no entry load_dossier")) << run.err;
}

TEST(player, runsanemptyhostwithoutcrashing) {
  const std::string script =
      "key c1xwlcs1drtx\nevent arrow up\nevent stop\nframe 20\nscene panorama/try\n"
      "set selection 2\niopt update 1\nframe 20\nkey 5\ndump\n";
  playerrun run = runplayer({"--catalog", "none", "--trace", "-"}, script);
  EXPECT_EQ(run.status, 0) << run.err;
  // Both frame commands must have run to their end, 20 and 20, and the dump at the very end of the
  // script as well.
  EXPECT_EQ(run.records("frame").size(), 40u);
  EXPECT_EQ(run.records("state").size(), 1u);
  // Nothing but the plug-ins' own declarations: the host has no content.
  for (const std::string& line : run.records("declare")) EXPECT_FALSE(has(line, "content"));
}

TEST(player, recordsascriptrunsothatitreplaystothesametrace) {
  // The record and the two traces get files of their own, so that the replay reads the record
  // without writing over what it is compared with.
  std::string record = tempfile("demo.record", ""), first = tempfile("first.jsonl", ""),
              again = tempfile("again.jsonl", "");
  std::string demo = std::string(QEM_SOURCE_DIR) + "/player/demo.play";
  playerrun run = runplayer({"--record", record, "--trace", first, "--frames", "5", demo});
  ASSERT_EQ(run.status, 0) << run.err;
  // The frames of --frames are not in the record as commands; its last line only names the option,
  // so the replay has to be given it again.
  playerrun replay = runplayer({"--trace", again, "--frames", "5", record});
  ASSERT_EQ(replay.status, 0) << replay.err;
  std::string recorded = readfile(record);
  // The commands keep their lines (the tour's first is on line 13); comments are left out.
  std::vector<std::string> lines;
  std::istringstream split(recorded);
  for (std::string line; std::getline(split, line);) lines.push_back(line);
  ASSERT_GT(lines.size(), 14u);
  EXPECT_EQ(lines[12], "frame");
  EXPECT_EQ(lines[13], "frame 59");
  // The last line is left out, as it is the replay line and does begin with '#'.
  for (size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_NE(lines[i].rfind('#', 0), 0u) << lines[i];
  EXPECT_TRUE(has(recorded,
                  "\n# replay: qem-player --scene dossier/sample --seed 1 --step "
                  "0.016666666666666666 --frames 5 FILE\n"))
      << recorded;
  // The traces hold the command records with their line numbers, so they agree only if the record
  // keeps each command on its line.
  EXPECT_EQ(readfile(first), readfile(again));
}

// The pictures: the snapshot command's and the last frame, drawn as PNG where the build draws
// frames (the Windows build, with a display), else as SVG sketches; the folder is made.
TEST(player, writesthesnapshotsandthelastframeintothepicturefolder) {
  const std::filesystem::path above = tempfile("pictures", ""), folder = above / "made";
  std::filesystem::remove_all(above);       // neither the folder nor the one above it is there
  constexpr bool drawn = QEM_DRAWS_FRAMES;  // the Windows build draws them
  // Both endings are looked for below: the build's own must be there, and the other must not.
  const std::string ending = drawn ? ".png" : ".svg", other = drawn ? ".svg" : ".png";
  playerrun run = runplayer({"--png", folder.string(), "--trace", "-"},
                            "frame\nsnapshot first\nkey nxc\nframe 2\nsnapshot second\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // No snapshot is named "last": the player writes that one itself for the last frame.
  for (const char* name : {"first", "second", "last"}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / (name + ending))) << name;
    EXPECT_FALSE(std::filesystem::exists(folder / (name + other))) << name;
  }
  const std::string first = readfile((folder / ("first" + ending)).string());
  const std::string second = readfile((folder / ("second" + ending)).string());
  EXPECT_FALSE(first.empty());
  // The keys and two frames lie between the two snapshots, so equal pictures would mean that the
  // state drawn did not reach them.
  EXPECT_NE(first, second);                                            // the circle came
  EXPECT_EQ(second, readfile((folder / ("last" + ending)).string()));  // nothing drawn since
  // The command is traced as a script's; the trace tells nothing else of it.
  std::vector<std::string> commands = run.records("command");
  // The script's five lines: two frame commands, two snapshots and one key command. The first
  // snapshot is the second of them.
  ASSERT_EQ(commands.size(), 5u);
  EXPECT_EQ(textfield(commands[1], "text"), "snapshot first");
  // Where no frame is drawn, the player says so once.
  size_t told = 0;
  // Counts the occurrences, moving one character past each find. Three pictures are written, yet
  // the note must come once and not once for each.
  for (size_t at = 0; (at = run.err.find("written as their SVG sketches", at)) != std::string::npos;
       ++at)
    ++told;
  EXPECT_EQ(told, drawn ? 0u : 1u) << run.err;
}

TEST(player, refusesthewindowwhereitdrawsnoframes) {
  // Asks the same window code that the tests are built with, so the test is skipped where a window
  // can be opened.
  if (makewindow()->available()) GTEST_SKIP() << "this build has the window (tests/windows/)";
  playerrun run = runplayer({"--window"});
  // Status 2 for the refused option, where the bad catalogue and the module without its entry give
  // 1.
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(has(run.err, "this build has no window: it draws no frames")) << run.err;
}

TEST(player, refusesthepresenterwhereitdrawsnoframes) {
  if (makepresenter()->available()) GTEST_SKIP() << "this build has the presenter (tests/windows/)";
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--presenter"}, {"--presenter", "--frames", "5", "--labels"}}) {
    playerrun run = runplayer(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(has(run.err, "this build has no presenter: it draws no frames")) << run.err;
  }
}

// As a double-click starts it, where the build has no presenter: no script, no front, done.
TEST(player, withnoargumentsatallrunsnofrontwhereithasnopresenter) {
  if (makepresenter()->available())
    GTEST_SKIP() << "this build opens the presenter (tests/windows/)";
  playerrun run = runplayer({});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(has(run.err, "presenter")) << run.err;
}

TEST(player, tellsafewhundredframesinafewlines) {
  // 1200 frames in which only the key changes the status line, from 0 to 3.
  playerrun run = runplayer({"--scene", "dossier/try"}, "frame 600\nkey 3\nframe 600\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(has(run.out, "\"pelundrix [0]\"")) << run.out;
  EXPECT_TRUE(has(run.out, "\"pelundrix [3]\"")) << run.out;
  // Frames that tell nothing new are told as one range; the first frame, which brings the scene
  // up, stands apart from it.
  EXPECT_TRUE(has(run.out, "frames 2-600")) << run.out;
  // The bound is loose, so that the wording may change, but far below one line for each frame.
  EXPECT_LT(run.lines().size(), 60u) << run.out;
}

TEST(player, tellsthetexturesboundbylabelandnoneasnone) {
  // Each expected text has its indent and its newline, so "none" must be all that stands after the
  // word textures.
  const struct {
    std::vector<std::string> args;
    const char* told;
  } rows[] = {
      {{"--scene", "scene/x"}, "  textures active\n"},
      {{"--scene", "qem/trio"}, "  textures none\n"},                          // binds none
      {{"--scene", "dossier/try", "--catalog", "none"}, "  textures none\n"},  // binds null
  };
  for (const auto& row : rows) {
    // One frame is enough, as the textures are told with what a frame draws.
    playerrun run = runplayer(row.args, "frame\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(has(run.out, row.told)) << run.out;
  }
}

TEST(player, listseveryoptionandcommandinitshelp) {
  playerrun run = runplayer({"--help"});
  EXPECT_EQ(run.status, 0);
  for (const char* word : {"--plugins DIR",
                           "--catalog FILE|none",
                           "--scene NAME",
                           "--trace FILE",
                           "--seed N",
                           "--step SECONDS",
                           "--frames N",
                           "--record FILE",
                           "--snapshot FILE",
                           "--png DIR",
                           "--console",
                           "--window",
                           "--presenter",
                           "--fullscreen N",
                           "--labels",
                           "snapshot NAME",
                           "F10 or Esc q quits",
                           "F11 counts the",
                           "Alt+F4",
                           "key TEXT",
                           "event KIND [VALUE]",
                           "ctrl on|off",
                           "frame [N]",
                           "restore, render, load",
                           "clock T, advance DT",
                           "set selection N",
                           "opt NAME TEXT",
                           "iopt NAME N",
                           "ds NAME N, cm NAME TEXT",
                           "exec TEXT",
                           "scene NAME",
                           "dump [NAME]"})
    EXPECT_TRUE(has(run.out, word)) << word;
}

}  // namespace
