// The window under wine and Xvfb: keys posted to it reach the main scene as the console's
// do, F2 writes the frame as PNG, Esc then q ends it, and its record replays to the same
// trace.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "player/playerrun.h"
#include "windows/pixels.h"
#include "windows/running.h"
#include "windows/windowed.h"

namespace {

using namespace std::chrono_literals;

TEST(window, sendsthekeystothesceneandreplaysitsrecordtothesametrace) {
  const std::filesystem::path folder = freshfolder("window");
  const std::string record = (folder / "talk.play").string();
  const std::string live = (folder / "live.jsonl").string();
  runningplayer player;
  startplayer(player, {"--window", "--png", folder.string(), "--record", record, "--trace", live});
  ASSERT_NE(player.process.hProcess, nullptr);
  HWND shown = nullptr;
  EXPECT_TRUE(within(20s, [&] {
    return (shown = windowof(player.process.dwProcessId, "qem-player-window")) != nullptr;
  }));
  if (shown) {
    std::this_thread::sleep_for(300ms);  // a few frames of the sample
    for (char c : std::string("nxc")) PostMessageA(shown, WM_CHAR, c, 0);
    std::this_thread::sleep_for(300ms);
    PostMessageA(shown, WM_KEYDOWN, VK_F2, 0);  // the circle now stands beside the panels
    EXPECT_TRUE(within(10s, [&] {
      for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".png") return true;
      return false;
    }));
    PostMessageA(shown, WM_KEYDOWN, VK_ESCAPE, 0);
    PostMessageA(shown, WM_CHAR, 'q', 0);
  }
  EXPECT_EQ(player.wait(20s), 0) << readfile(player.errpath);

  // The keys, one command each, among the frames; the picture of F2.
  const std::string recorded = readfile(record);
  for (const char* line : {"\nkey n\n", "\nkey x\n", "\nkey c\n"})
    EXPECT_NE(recorded.find(line), std::string::npos) << line << " in\n" << recorded;
  EXPECT_NE(recorded.find("frame "), std::string::npos) << recorded;
  image frame;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".png") continue;
    ASSERT_TRUE(readpng(entry.path().string(), frame) && frame.width == 1024) << entry.path();
    // The frame as it was shown: the hall, meshes, panels and text, not a frame the window let
    // go of.
    const int shown = count(frame, {0, 0, 1024, 768}, [](std::uint32_t p, int, int) {
      return !similar(p, 0x101018, 8) && !similar(p, 0, 8);
    });
    EXPECT_GT(shown, 1024 * 768 / 10) << entry.path();
  }
  // Replayed with the same options, the record gives the same trace, command records and all.
  const std::string again = (folder / "again.jsonl").string();
  playerrun replay = runplayer({"--trace", again, record});
  ASSERT_EQ(replay.status, 0) << replay.err;
  EXPECT_FALSE(readfile(live).empty());
  EXPECT_EQ(readfile(live), readfile(again));
}

}  // namespace
