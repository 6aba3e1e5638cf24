// The console under tmux: typed keys reach the sample and show on the screen at once, every
// way out restores the terminal, a recorded session replays to the same trace, and however a
// console test ends, no process of its tmux server is left.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "playerrun.h"
#include "tmuxconsole.h"
#include "tracediff.h"

namespace {

struct ending {
  const char* what;
  std::vector<std::string> keys;  // the keys that end it; none: SIGTERM
  int status;
};

void PrintTo(const ending& e, std::ostream* out) {
  *out << e.what;
}

class consoleends : public ::testing::TestWithParam<ending> {};

TEST_P(consoleends, afterthekeysshowedandrestorestheterminal) {
  if (!hastmux()) GTEST_SKIP() << "tmux is not installed";
  const ending& e = GetParam();
  std::string record = tempfile("session.play", "");
  tmuxconsole console({"--record", record});
  ASSERT_TRUE(console.shows(started)) << console.screen();
  // 'n' leaves the c mode that the start macro ends in; 'x' then chooses mode x, and 'w'
  // in mode x toggles the water.
  console.keys({"n", "x", "w"});
  EXPECT_TRUE(console.shows({"dossier [0] (x)", "key line: key: w", "w=water"}))
      << console.screen();
  if (e.keys.empty()) {
    console.signal(SIGTERM);
  } else {
    console.keys(e.keys);
  }
  EXPECT_EQ(console.exitstatus(), e.status) << console.screen();
  std::string modes = console.modes();
  EXPECT_NE(modes.find(" icanon"), std::string::npos) << modes;
  EXPECT_NE(modes.find(" echo "), std::string::npos) << modes;
  EXPECT_EQ(modes.find("-icanon"), std::string::npos) << modes;
  // The record is complete, its closing comment included.
  std::string written = readfile(record);
  EXPECT_NE(written.find("key n\n"), std::string::npos) << written;
  EXPECT_NE(written.find("\n# replay: qem-player --scene dossier/sample --seed 1 --step "),
            std::string::npos)
      << written;
}

INSTANTIATE_TEST_SUITE_P(cases, consoleends,
                         ::testing::Values(ending{"f10", {"F10"}, 0},
                                           ending{"escapeq", {"Escape", "q"}, 0},
                                           ending{"sigterm", {}, 128 + SIGTERM}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(console, replaysitsrecordtothesametrace) {
  if (!hastmux()) GTEST_SKIP() << "tmux is not installed";
  std::string record = tempfile("session.play", ""), live = tempfile("live.jsonl", "");
  {
    tmuxconsole console({"--record", record, "--trace", live, "--seed", "7"});
    ASSERT_TRUE(console.shows(started)) << console.screen();
    console.keys({"n", "x", "w", "C-a", "Up", "F3", "F4", "F5", "F6", "Space", "BSpace", "Enter",
                  "Tab", "F7", "3", "g", "x", "Left"});
    ASSERT_TRUE(console.shows({"key line: arrow: left"})) << console.screen();
    console.keys({"F10"});
    ASSERT_EQ(console.exitstatus(), 0) << console.screen();
  }
  std::string written = readfile(record);
  for (const char* line :
       {"ctrl on\nkey a\nctrl off\n", "\nevent arrow up\n", "\nevent shift down\n",
        "\nevent stop\n", "\nevent amico down\n", "\nevent amico a\n", "\nevent key space\n",
        "\nevent key back\n", "\nevent key return\n", "\nevent key tab\n",
        "ctrl on\nkey 3\nctrl off\n", "\nevent arrow left\n"})
    EXPECT_NE(written.find(line), std::string::npos) << line << " in\n" << written;

  std::string replay = tempfile("replay.jsonl", "");
  playerrun run = runplayer({"--seed", "7", "--trace", replay, record});
  ASSERT_EQ(run.status, 0) << run.err;
  std::string first = readfile(live), second = readfile(replay);
  // A session long enough to tell: frames between the keys, not the keys alone.
  size_t frames = 0;
  for (size_t at = 0; (at = first.find("{\"op\":\"frame\"", at)) != std::string::npos; ++at)
    ++frames;
  EXPECT_GT(frames, 20u);
  EXPECT_EQ(replaydifference(first, second, written), "");
}

// F2 writes the frame shown through the picture files, as at every front: qem-frame-N (N the
// frame's number) in the --png folder, here as its sketch, since this build draws no frames.
TEST(console, f2writestheframeshownintothepicturefolder) {
  if (!hastmux()) GTEST_SKIP() << "tmux is not installed";
  const std::filesystem::path folder = tempfile("consolepictures", "");
  std::filesystem::remove_all(folder);
  {
    tmuxconsole console({"--png", folder.string()});
    ASSERT_TRUE(console.shows(started)) << console.screen();
    console.keys({"F2"});
    ASSERT_TRUE(console.shows({"picture qem-frame-", ".svg written in "})) << console.screen();
    console.keys({"F10"});
    ASSERT_EQ(console.exitstatus(), 0) << console.screen();
  }
  std::vector<std::string> written;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    written.push_back(entry.path().filename().string());
  std::sort(written.begin(), written.end());
  ASSERT_EQ(written.size(), 2u) << "the picture of F2, and last.svg at the end";
  EXPECT_EQ(written[0], "last.svg");
  const std::string& f2 = written[1];
  ASSERT_TRUE(f2.starts_with("qem-frame-") && f2.ends_with(".svg")) << f2;
  const std::string number = f2.substr(10, f2.size() - 14);
  EXPECT_TRUE(!number.empty() && number != "0" &&
              std::all_of(number.begin(), number.end(), [](char c) { return std::isdigit(c); }))
      << f2;
}

// A terminal that goes while the hang-up signal is ignored (as under nohup) ends the console
// all the same, with its record written whole, rather than leaving it polling a dead terminal.
TEST(console, endswhenitsterminalgoeswithoutahangupsignal) {
  if (!hastmux()) GTEST_SKIP() << "tmux is not installed";
  std::string record = tempfile("session.play", "");
  tmuxconsole console("/bin/sh",
                      {"-c", "trap '' HUP; exec \"$0\" \"$@\"", QEM_PLAYER, "--record", record});
  ASSERT_TRUE(console.shows(started)) << console.screen();
  console.keys({"n", "x"});
  ASSERT_TRUE(console.shows({"key line: key: x"})) << console.screen();
  pid_t program = console.processes().program;
  ASSERT_GT(program, 0);
  console.hangup();
  EXPECT_TRUE(waituntil([&] { return !running(program); })) << "the console still runs";
  std::string written = readfile(record);
  for (const char* line : {"\nkey n\n", "\nkey x\n", "\n# replay: qem-player "})
    EXPECT_NE(written.find(line), std::string::npos) << line << " in\n" << written;
}

// Kills pid and every process below it, children first, as ctest does at a test's timeout.
void killtree(pid_t pid, int signal) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    pid_t child = static_cast<pid_t>(std::atol(entry.path().filename().c_str()));
    if (child > 0 && processof(child).parent == pid) killtree(child, signal);
  }
  kill(pid, signal);
}

// How a console test ends.
struct testend {
  const char* what;
  // the signal that ends the test process (SIGKILL: to its whole tree, as ctest's timeout
  // does); 0: a failed assertion ends the test
  int signal;
  bool deaf;  // the program in the pane ignores the hang-up and the usual signals (it hangs)
};

void PrintTo(const testend& e, std::ostream* out) {
  *out << e.what;
}

class consoletestends : public ::testing::TestWithParam<testend> {};

// A console test in a process of its own (a fork of this one) hangs until a signal ends it,
// as ctest's timeout (SIGKILL) or an operator (SIGTERM) does, or fails and leaves the
// fixture's scope; the program in the pane is the player or a stand-in that hangs.
TEST_P(consoletestends, andnoprocessofitsserverisleft) {
  if (!hastmux()) GTEST_SKIP() << "tmux is not installed";
  const testend& e = GetParam();
  std::string program = e.deaf ? "/bin/sh" : QEM_PLAYER;
  std::vector<std::string> args;
  if (e.deaf) args = {"-c", "trap '' HUP INT TERM; exec sleep 600"};
  tempfolder();  // made before the fork, so that the files of both go when this process ends
  int report[2];
  ASSERT_EQ(pipe2(report, O_CLOEXEC), 0);
  pid_t test = fork();
  ASSERT_GE(test, 0);
  if (test == 0) {
    {
      tmuxconsole console(program, args);
      consoleprocesses p = console.processes();
      if (write(report[1], &p, sizeof p) != sizeof p) _exit(2);
      while (e.signal != 0) pause();
    }
    _exit(1);
  }
  close(report[1]);
  consoleprocesses p;
  ssize_t got = read(report[0], &p, sizeof p);
  close(report[0]);
  if (e.signal == SIGKILL) {
    killtree(test, SIGKILL);
  } else if (e.signal != 0) {
    kill(test, e.signal);
  }
  int status = 0;
  ASSERT_EQ(waitpid(test, &status, 0), test);
  if (e.signal != 0) {
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == e.signal) << status;
  } else {
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  }
  ASSERT_EQ(got, static_cast<ssize_t>(sizeof p));
  ASSERT_TRUE(p.server > 0 && p.program > 0 && p.watchdog > 0) << "the console did not start";
  const std::pair<const char*, pid_t> processes[] = {
      {"the tmux server", p.server}, {"the program", p.program}, {"the watchdog", p.watchdog}};
  auto left = [&] {
    std::string running;
    for (const auto& [name, pid] : processes)
      if (::running(pid)) running += std::string(" ") + name + " (" + std::to_string(pid) + ")";
    return running;
  };
  EXPECT_TRUE(waituntil([&] { return left().empty(); })) << "still running:" << left();
  for (const auto& [name, pid] : processes)
    if (::running(pid)) kill(pid, SIGKILL);
}

INSTANTIATE_TEST_SUITE_P(cases, consoletestends,
                         ::testing::Values(testend{"killed", SIGKILL, false},
                                           testend{"killedwithahungprogram", SIGKILL, true},
                                           testend{"terminated", SIGTERM, false},
                                           testend{"failedwithahungprogram", 0, true}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
