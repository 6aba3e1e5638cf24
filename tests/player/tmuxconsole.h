// A program at a terminal for the console tests: qem-player (or a stand-in) in a detached
// tmux session of 100 by 40 on a tmux server of its own.
//
// However the test process ends (the fixture's end, a failed assertion, a hang stopped by
// ctest's timeout, a signal), the server and the program in it end within a few seconds: a
// watchdog in a session of its own, out of reach of whatever ends the test's process tree,
// waits for the end of a pipe that only the test process holds. The kernel closes that end
// when the process closes it or dies, in any way; the watchdog then ends the server (the
// player ends on the hang-up as on a signal, writing its files) and kills the program if it
// is still there two seconds later.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

// The longest wait for a screen, an exit or an end.
constexpr std::chrono::seconds patience{10};

// Polls done every 50 ms until it holds or the patience is over; whether it held.
template <class test>
bool waituntil(test done) {
  for (auto end = std::chrono::steady_clock::now() + patience;
       std::chrono::steady_clock::now() < end;
       std::this_thread::sleep_for(std::chrono::milliseconds(50)))
    if (done()) return true;
  return done();
}

bool hastmux();

// The sample dossier's screen once its start macro has run (it ends in mode c).
extern const std::vector<std::string> started;

// The processes that end with the fixture.
struct consoleprocesses {
  pid_t server = 0;    // the tmux server
  pid_t program = 0;   // the program in its pane
  pid_t watchdog = 0;  // the watchdog
};

class tmuxconsole {
 public:
  // qem-player with args.
  explicit tmuxconsole(const std::vector<std::string>& args);
  tmuxconsole(const std::string& program, const std::vector<std::string>& args);
  // Lets the watchdog end the server and the program.
  ~tmuxconsole();
  tmuxconsole(const tmuxconsole&) = delete;
  tmuxconsole& operator=(const tmuxconsole&) = delete;

  std::string screen() const;
  // Polls the screen until it shows every one of the texts.
  bool shows(const std::vector<std::string>& texts) const;
  // Sends tmux key names one by one, as typed: one send-keys each, 30 ms apart.
  void keys(const std::vector<std::string>& names) const;
  // Sends tmux key names all at once, in one send-keys.
  void burst(const std::vector<std::string>& names) const;
  // Sends the signal to the program.
  void signal(int number) const;
  // Ends the tmux server, so that the program's terminal goes away under it.
  void hangup() const;
  // The program's exit status as its shell saw it (128 + N for signal N), or -1.
  int exitstatus() const;
  // The terminal's modes (stty -a) after the program ended.
  std::string modes() const;
  // The processes, once all three run (zeros when they do not within the patience).
  consoleprocesses processes() const;

 private:
  void startwatchdog();
  std::string tmuxcommand(const std::string& what) const;
  void tmux(const std::string& what) const;
  static inline int made = 0;
  std::string server, pidfile, statusfile, sttyfile, watchdogfile;
  int lifeline = -1;  // the pipe's end whose closing wakes the watchdog
};

// A process's state letter (0 when there is no such process) and parent, from /proc.
struct processinfo {
  char state = 0;
  pid_t parent = 0;
};
processinfo processof(pid_t pid);

// Whether the process pid is running (a zombie is not).
bool running(pid_t pid);
