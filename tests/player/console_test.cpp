// The console under tmux: typed keys reach the sample and show on the screen at once, every
// way out restores the terminal, and a recorded session replays to the same trace.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <sstream>
#include <thread>

#include "playerrun.h"

namespace {

using namespace std::chrono_literals;

constexpr auto patience = 10s;  // the longest wait for a screen or an exit

// word in single quotes for the shell.
std::string shellword(const std::string& word) {
  std::string q = "'";
  for (char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q += "'";
}

bool hastmux() {
  return std::system("tmux -V >/dev/null 2>&1") == 0;
}

// qem-player in a detached tmux session of 100 by 40 on a server of its own. The pane runs
// a shell that starts the player, then keeps its exit status and the terminal's modes.
class tmuxconsole {
 public:
  explicit tmuxconsole(const std::vector<std::string>& args)
      : server("qemplayer-" + std::to_string(getpid()) + "-" + std::to_string(++made)),
        pidfile(tempfile("pid", "")),
        statusfile(tempfile("status", "")),
        sttyfile(tempfile("stty", "")) {
    std::remove(statusfile.c_str());
    std::ostringstream script;
    script << "sh -c 'echo $$ > \"$0\"; exec \"$@\"' " << shellword(pidfile) << " "
           << shellword(QEM_PLAYER);
    for (const std::string& a : args) script << " " << shellword(a);
    std::string fresh = statusfile + ".new";
    script << "\nstatus=$?\nstty -a > " << shellword(sttyfile) << "\necho $status > "
           << shellword(fresh) << "\nmv " << shellword(fresh) << " " << shellword(statusfile)
           << "\n";
    std::string run = tempfile("run.sh", script.str());
    std::string shell = "sh ";
    shell += shellword(run);
    tmux("new-session -d -s console -x 100 -y 40 " + shellword(shell));
  }
  // The server ends by itself with the player's shell; this ends it when a test did not.
  ~tmuxconsole() { [[maybe_unused]] int ended = std::system(tmuxcommand("kill-server").c_str()); }
  tmuxconsole(const tmuxconsole&) = delete;
  tmuxconsole& operator=(const tmuxconsole&) = delete;

  std::string screen() const {
    std::string command = tmuxcommand("capture-pane -p -t console");
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[4096];
      for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
      pclose(pipe);
    }
    return text;
  }
  // Polls the screen until it shows every one of the texts.
  bool shows(const std::vector<std::string>& texts) const {
    return waituntil([&] {
      std::string now = screen();
      for (const std::string& t : texts)
        if (now.find(t) == std::string::npos) return false;
      return true;
    });
  }
  // Sends tmux key names, one by one (as typed).
  void keys(const std::vector<std::string>& names) const {
    for (const std::string& name : names) {
      tmux("send-keys -t console " + shellword(name));
      std::this_thread::sleep_for(30ms);
    }
  }
  void signal(int number) const { ::kill(std::stoi(readfile(pidfile)), number); }
  // The player's exit status as its shell saw it (128 + N for signal N), or -1.
  int exitstatus() const {
    if (!waituntil([&] { return access(statusfile.c_str(), F_OK) == 0; })) return -1;
    return std::stoi(readfile(statusfile));
  }
  std::string modes() const { return readfile(sttyfile); }

 private:
  template <class test>
  static bool waituntil(test done) {
    for (auto end = std::chrono::steady_clock::now() + patience;
         std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(50ms))
      if (done()) return true;
    return done();
  }
  std::string tmuxcommand(const std::string& what) const {
    return "env -u TMUX TERM=xterm tmux -L " + server + " " + what + " 2>/dev/null";
  }
  void tmux(const std::string& what) const {
    if (std::system(tmuxcommand(what).c_str()) != 0) ADD_FAILURE() << "tmux " << what;
  }
  static inline int made = 0;
  std::string server, pidfile, statusfile, sttyfile;
};

// The sample dossier is up once its start macro has run (it ends in mode c).
const std::vector<std::string> started{"dossier [0] (c)", "sample dossier"};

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
  EXPECT_GT(std::count(first.begin(), first.end(), '\n'), 1000);
  EXPECT_TRUE(first == second) << "the live trace and the replay differ";
}

}  // namespace
