// The presenter under wine and Xvfb. Live: its two windows open, the program's and the
// presenter's; the program's picture is the audience's frame alone, pixel for pixel the frame
// that its record replays to (no label, nothing of the presenter's view, with --labels given);
// the elapsed time moves between two pictures of the view a second apart; a mode letter typed
// into either window reaches the scene and changes the view's help; Alt+F4 ends the run with no
// stop event; the record replays to the same trace. Scripted: a snapshot writes both pictures,
// the same bytes each time; a mode letter changes the program's picture only where the status
// line stands; the labels stand on the view's frame only; a view that would be one of the run's
// other files is refused. With no arguments at all the Windows player opens the presenter.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <sstream>
#include <thread>

#include "draw/textlayout.h"
#include "player/front/presenterview.h"
#include "player/playerrun.h"
#include "windows/drawnrun.h"
#include "windows/pixels.h"
#include "windows/running.h"
#include "windows/windowed.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The pictures in folder whose names are prefix and a frame number, by that number.
std::map<long long, fs::path> picturesof(const fs::path& folder, const std::string& prefix) {
  std::map<long long, fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix) && entry.path().extension() == ".png")
      found[std::stoll(name.substr(prefix.size()))] = entry.path();
  }
  return found;
}

image picture(const fs::path& file) {
  image read;
  EXPECT_TRUE(readpng(file.string(), read)) << file;
  return read;
}

// How many pixels of a region differ between two pictures.
int differing(const image& a, const image& b, const region& r) {
  return count(a, r, [&](std::uint32_t p, int x, int y) { return p != b.at(x, y); });
}

// Where the view shows a line of layout, across the whole picture from its left edge: the
// elapsed time (the line after "elapsed") and the help's first row (the line after the status).
region rowafter(const presenterpicture& layout, const std::string& text) {
  for (size_t i = 0; i + 1 < layout.lines.size(); ++i)
    if (layout.lines[i].text == text) {
      const presenterline& l = layout.lines[i + 1];
      return {l.x, l.y, 1024, l.y + l.f->pixels};
    }
  ADD_FAILURE() << "no line after " << text;
  return {};
}

presenterpicture samplelayout() {
  presenterinfo info;
  info.status = "status";
  info.help = {"help"};
  return presenterlayout(info);
}

// The record's commands up to the end of frame number frames, then snapshot name: a script
// that draws the frame the live run showed then.
std::string cutat(const std::string& record, long long frames, const std::string& name) {
  std::istringstream lines(record);
  std::string line, cut;
  long long ran = 0;
  while (ran < frames && std::getline(lines, line)) {
    if (line.starts_with("frame")) {
      const long long n = line == "frame" ? 1 : std::stoll(line.substr(6));
      line = "frame " + std::to_string(std::min(n, frames - ran));
      ran += std::min(n, frames - ran);
    }
    cut += line + "\n";
  }
  return cut + "snapshot " + name + "\n";
}

// The presenter's two windows, the program's and the view's, once the player has opened both
// (within 20 s); false when it does not.
bool opened(const runningplayer& player, HWND& program, HWND& view) {
  return within(20s, [&] {
    program = windowof(player.process.dwProcessId, "qem-player-program");
    view = windowof(player.process.dwProcessId, "qem-player-presenter");
    return program && view;
  });
}

TEST(presenter, showstheprogramaloneandtheviewbesideitandendsonaltf4) {
  const fs::path folder = freshfolder("presenter");
  const std::string record = (folder / "talk.play").string();
  const std::string live = (folder / "live.jsonl").string();
  runningplayer player;
  startplayer(player, {"--presenter", "--labels", "--png", folder.string(), "--record", record,
                       "--trace", live});
  ASSERT_NE(player.process.hProcess, nullptr);
  HWND program = nullptr, view = nullptr;
  EXPECT_TRUE(opened(player, program, view)) << readfile(player.errpath);
  if (program && view) {
    RECT inside;
    ASSERT_TRUE(GetClientRect(program, &inside));
    EXPECT_EQ(inside.right, 1024);
    EXPECT_EQ(inside.bottom, 768);
    // F2: the frame and the view, one more of each.
    auto snapshot = [&](size_t made) {
      PostMessageA(view, WM_KEYDOWN, VK_F2, 0);
      return within(10s, [&] {
        return picturesof(folder, "qem-presenter-").size() >= made &&
               picturesof(folder, "qem-frame-").size() >= made;
      });
    };
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(snapshot(1));
    std::this_thread::sleep_for(1100ms);
    EXPECT_TRUE(snapshot(2));
    // Out of the start macro's mode c, into mode x, typed into the program's window.
    for (char c : std::string("nx")) PostMessageA(program, WM_CHAR, c, 0);
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(snapshot(3));
    PostMessageA(view, WM_SYSKEYDOWN, VK_F4, LPARAM(1) << 29);  // with Alt held
  }
  EXPECT_EQ(player.wait(20s), 0) << readfile(player.errpath);

  const auto views = picturesof(folder, "qem-presenter-");
  const auto frames = picturesof(folder, "qem-frame-");
  ASSERT_EQ(views.size(), 3u);
  ASSERT_EQ(frames.size(), 3u);
  std::vector<image> shown;
  for (const auto& [n, file] : views) shown.push_back(picture(file));
  const presenterpicture layout = samplelayout();
  const region elapsed = rowafter(layout, "elapsed"), help = rowafter(layout, "status");
  EXPECT_GT(differing(shown[0], shown[1], elapsed), 50) << "the elapsed time a second later";
  EXPECT_EQ(differing(shown[0], shown[1], help), 0) << "the same mode's help";
  EXPECT_GT(differing(shown[1], shown[2], help), 200) << "mode x's help";

  // The keys of either window, one command each; Alt+F4 sent no stop.
  const std::string recorded = readfile(record);
  for (const char* line : {"\nkey n\n", "\nkey x\n"})
    EXPECT_NE(recorded.find(line), std::string::npos) << line << " in\n" << recorded;
  EXPECT_EQ(recorded.find("event stop"), std::string::npos) << recorded;
  const std::string again = (folder / "again.jsonl").string();
  playerrun replay = runplayer({"--trace", again, record});
  ASSERT_EQ(replay.status, 0) << replay.err;
  EXPECT_FALSE(readfile(live).empty());
  EXPECT_EQ(readfile(live), readfile(again));

  // The program's last picture is the frame alone: the one its commands draw without labels.
  const auto& [n, file] = *frames.rbegin();
  const fs::path replayed = folder / "replayed";
  const std::string cut = tempfile("cut.play", cutat(recorded, n, "cut"));
  playerrun redrawn = runplayer({"--png", replayed.string(), cut});
  ASSERT_EQ(redrawn.status, 0) << redrawn.err;
  const image audience = picture(file), alone = picture(replayed / "cut.png");
  ASSERT_EQ(audience.width, 1024);
  EXPECT_EQ(differing(audience, alone, {0, 0, 1024, 768}), 0) << file;
}

TEST(presenter, opensonadoubleclickandendswhenawindowcloses) {
  runningplayer player;
  startplayer(player, {});
  ASSERT_NE(player.process.hProcess, nullptr);
  HWND program = nullptr, view = nullptr;
  EXPECT_TRUE(opened(player, program, view)) << readfile(player.errpath);
  if (program) PostMessageA(program, WM_CLOSE, 0, 0);
  EXPECT_EQ(player.wait(20s), 0) << readfile(player.errpath);
}

// Closing the console window that a double-click opens beside them stops the run as the stop
// signals do: the record whole, ended as Windows ends a program on Ctrl+C.
TEST(presenter, endswithitsrecordwholewhenitsconsoleisclosed) {
  const fs::path folder = freshfolder("closed");
  const std::string record = (folder / "talk.play").string();
  runningplayer player;
  startplayer(player, {"--presenter", "--png", folder.string(), "--record", record},
              {.console = true});
  ASSERT_NE(player.process.hProcess, nullptr);
  HWND program = nullptr, view = nullptr;
  EXPECT_TRUE(opened(player, program, view)) << readfile(player.errpath);
  // The window acts on its keys in their order: once F2's picture is there, 'n' has been sent
  // to the scene, however slowly a loaded machine runs the player.
  if (view) {
    PostMessageA(view, WM_CHAR, 'n', 0);
    PostMessageA(view, WM_KEYDOWN, VK_F2, 0);
  }
  EXPECT_TRUE(within(20s, [&] { return !picturesof(folder, "qem-frame-").empty(); }));
  ASSERT_TRUE(player.send(CTRL_CLOSE_EVENT));
  EXPECT_EQ(player.wait(30s), static_cast<long>(STATUS_CONTROL_C_EXIT)) << readfile(player.errpath);
  const std::string recorded = readfile(record);
  EXPECT_NE(recorded.find("\nkey n\n"), std::string::npos) << recorded;
  EXPECT_NE(recorded.find("\n# replay: qem-player "), std::string::npos) << recorded;
}

// --fullscreen 1: the program a borderless window over the whole of the primary monitor (Xvfb's
// 1280 by 1024), its picture the frame's all the same; a monitor the display lacks is refused.
TEST(presenter, coversthemonitorwithfullscreenandrefusesonethatisnotthere) {
  const fs::path folder = freshfolder("fullscreen");
  runningplayer player;
  startplayer(player, {"--presenter", "--fullscreen", "1", "--png", folder.string()});
  ASSERT_NE(player.process.hProcess, nullptr);
  HWND program = nullptr, view = nullptr;
  EXPECT_TRUE(opened(player, program, view)) << readfile(player.errpath);
  if (program && view) {
    RECT inside, screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    ASSERT_TRUE(GetClientRect(program, &inside));
    EXPECT_EQ(inside.right, screen.right);
    EXPECT_EQ(inside.bottom, screen.bottom);
    EXPECT_EQ(GetWindowLongA(program, GWL_STYLE) & WS_CAPTION, 0) << "borderless";
    PostMessageA(program, WM_KEYDOWN, VK_F2, 0);
    EXPECT_TRUE(within(10s, [&] { return !picturesof(folder, "qem-frame-").empty(); }));
    PostMessageA(program, WM_KEYDOWN, VK_F10, 0);
  }
  EXPECT_EQ(player.wait(20s), 0) << readfile(player.errpath);
  const auto frames = picturesof(folder, "qem-frame-");
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(picture(frames.begin()->second).width, 1024);

  playerrun missing = runplayer({"--presenter", "--fullscreen", "9"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("--fullscreen 9: this display has 1 monitor"), std::string::npos)
      << missing.err;
}

// --frames N runs the presenter unattended: the script, then N live frames; its record, replayed
// with the options its last line gives, gives the same trace.
TEST(presenter, runsunattendedforitsframesandreplaysbytherecordsownoptions) {
  const fs::path folder = freshfolder("unattended");
  const std::string record = (folder / "talk.play").string();
  const std::string live = (folder / "live.jsonl").string();
  playerrun run = runplayer(
      {"--presenter", "--frames", "30", "--seed", "7", "--record", record, "--trace", live},
      "frame 5\nkey nx\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string traced = readfile(live);
  size_t frames = 0;
  for (size_t at = traced.find("{\"op\":\"frame\""); at != std::string::npos;
       at = traced.find("{\"op\":\"frame\"", at + 1))
    ++frames;
  EXPECT_EQ(frames, 35u) << "the script's 5 and 30 live";
  const std::string recorded = readfile(record);
  const std::string replay = "# replay: qem-player ";
  const size_t at = recorded.rfind(replay);
  ASSERT_NE(at, std::string::npos) << recorded;
  std::istringstream words(recorded.substr(at + replay.size()));
  std::vector<std::string> options;
  for (std::string word; words >> word;) options.push_back(word);
  ASSERT_FALSE(options.empty());
  const std::string again = (folder / "again.jsonl").string();
  options.back() = record;  // FILE
  options.insert(options.begin(), {"--trace", again});
  playerrun replayed = runplayer(options);
  ASSERT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_EQ(traced, readfile(again)) << recorded;
}

// A scripted run of the presenter: its snapshots as files, by name, in a folder of its own.
struct scriptedrun {
  fs::path folder;
  playerrun run;
  std::string bytes(const std::string& name) const { return readfile((folder / name).string()); }
  image shown(const std::string& name) const { return picture(folder / name); }
};

scriptedrun playscript(const std::string& name, const std::string& script,
                       std::vector<std::string> options = {}) {
  scriptedrun r{freshfolder(name), {}};
  for (const std::string& a : {std::string("--presenter"), std::string("--frames"),
                               std::string("1"), std::string("--png"), r.folder.string()})
    options.push_back(a);
  r.run = runplayer(options, script);
  EXPECT_EQ(r.run.status, 0) << name << ": " << r.run.err;
  return r;
}

const std::string typed = "frame 60\nkey n\nframe\nkey x\nframe\nsnapshot shot\n";

TEST(presenter, writesthesamepicturesofascripttwice) {
  const scriptedrun once = playscript("once", typed), twice = playscript("twice", typed);
  for (const char* file : {"shot.png", "shot-presenter.png"}) {
    EXPECT_FALSE(once.bytes(file).empty()) << file;
    EXPECT_EQ(once.bytes(file), twice.bytes(file)) << file;
  }
}

TEST(presenter, drawsthelabelsonitsviewsframeonly) {
  const scriptedrun plain = playscript("plain", typed);
  const scriptedrun labelled = playscript("labelled", typed, {"--labels"});
  EXPECT_EQ(plain.bytes("shot.png"), labelled.bytes("shot.png")) << "no labels on the program";
  const image bare = plain.shown("shot-presenter.png");
  const image withlabels = labelled.shown("shot-presenter.png");
  const region frame = regionof(samplelayout().frame);
  EXPECT_GT(differing(bare, withlabels, frame), 100) << "the labels on the view's frame";
  EXPECT_EQ(differing(bare, withlabels, {0, 0, 1024, 768}), differing(bare, withlabels, frame))
      << "nothing else of the view changes with the labels";
}

TEST(presenter, showsamodeletterinitshelpandontheprogramonlyinthestatusline) {
  const scriptedrun typing = playscript("typing", typed);
  const scriptedrun untyped =
      playscript("untyped", "frame 60\nkey n\nframe\nframe\nsnapshot shot\n", {"--trace", "-"});
  EXPECT_EQ(untyped.run.records("frame").size(), 63u) << "the script's 62, and --frames 1 live";
  // Where the scene drew its status line.
  const std::string status = lastbefore(untyped.run, "snapshot shot", "message");
  ASSERT_FALSE(status.empty()) << untyped.run.out;
  const font& f = fontof(textfield(status, "on"));
  const int x = static_cast<int>(numberfield(status, "x"));
  const int y = static_cast<int>(numberfield(status, "y"));
  const region line{x, y, x + linewidth(f, textfield(status, "text").size()), y + f.pixels};
  const image program = typing.shown("shot.png"), before = untyped.shown("shot.png");
  EXPECT_GT(differing(program, before, line), 0) << "the status line tells the mode";
  EXPECT_EQ(differing(program, before, {0, 0, 1024, 768}), differing(program, before, line))
      << "the program's picture changes nowhere else";
  EXPECT_GT(differing(typing.shown("shot-presenter.png"), untyped.shown("shot-presenter.png"),
                      rowafter(samplelayout(), "status")),
            200)
      << "the help of mode x";
}

TEST(presenter, refusesaviewthatwouldbeoneoftherunsotherfiles) {
  const fs::path folder = freshfolder("samefile");
  const std::string record = (folder / "shot-presenter.png").string();
  playerrun run =
      runplayer({"--presenter", "--frames", "1", "--png", folder.string(), "--record", record},
                "frame\nsnapshot shot\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("shot-presenter.png is the same file as the record"), std::string::npos)
      << run.err;
  EXPECT_FALSE(fs::exists(folder / "shot.png")) << "a refused run writes nothing";
}

}  // namespace
