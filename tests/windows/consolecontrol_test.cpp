// The console's control events stop a scripted run as the stop signals do on Linux: Ctrl+C,
// Ctrl+Break and the console window closed, each sent as the system sends it, end the run
// between two steps with every record written and the files in place, and the player then ends
// as the system's own handling would have ended it (STATUS_CONTROL_C_EXIT). Under wine a Unix
// SIGTERM or SIGHUP ends a Windows program before any handler runs, so they are not here.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "player/playerrun.h"
#include "windows/running.h"

namespace {

using namespace std::chrono_literals;

struct controlevent {
  const char* what;
  DWORD event;
};

void PrintTo(const controlevent& c, std::ostream* out) {
  *out << c.what;
}

class stoppedby : public ::testing::TestWithParam<controlevent> {};

TEST_P(stoppedby, endsthescriptedrunwitheveryrecordwritten) {
  const std::string trace = freshfile("trace.jsonl", "old\n"), record = tempfile("r.play", "old\n");
  const std::string script = tempfile("long.play", longrun);
  runningplayer player;
  startplayer(player, {"--trace", trace, "--record", record, script});
  ASSERT_TRUE(player.process.hProcess);
  ASSERT_TRUE(waitfor(player.outpath, "> frame 100000000")) << readfile(player.errpath);
  std::this_thread::sleep_for(100ms);
  ASSERT_TRUE(player.send(GetParam().event));
  EXPECT_EQ(player.wait(30s), static_cast<long>(STATUS_CONTROL_C_EXIT)) << readfile(player.errpath);
  expectstoppedrun(trace, record, readfile(player.outpath));
}

INSTANTIATE_TEST_SUITE_P(events, stoppedby,
                         ::testing::Values(controlevent{"ctrlc", CTRL_C_EVENT},
                                           controlevent{"ctrlbreak", CTRL_BREAK_EVENT},
                                           controlevent{"close", CTRL_CLOSE_EVENT}),
                         [](const auto& info) { return std::string(info.param.what); });

// A script on a pipe that has brought a comment and nothing since: Ctrl+C ends the wait for it.
TEST(stoppedby, ctrlcwhilethescriptsreaderwaitsonapipe) {
  runningplayer player;
  startplayer(player, {"-"}, {.pipedinput = true});
  ASSERT_TRUE(player.process.hProcess);
  DWORD written = 0;
  ASSERT_TRUE(WriteFile(player.input, "# a comment\r\n", 13, &written, nullptr));
  ASSERT_TRUE(waitfor(player.outpath, "== main scene")) << readfile(player.errpath);
  std::this_thread::sleep_for(200ms);
  ASSERT_TRUE(player.send(CTRL_C_EVENT));
  EXPECT_EQ(player.wait(10s), static_cast<long>(STATUS_CONTROL_C_EXIT))
      << "still waiting for the script after Ctrl+C";
}

}  // namespace
