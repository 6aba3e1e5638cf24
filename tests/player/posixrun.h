// Running the built qem-player where the tests need POSIX: left running to be sent a signal,
// or on a pseudo-terminal of its own. Linux only, as are the tests that use it.
#pragma once

#include <chrono>
#include <string>
#include <vector>

// A qem-player started with args and left running, its standard input /dev/null and its
// standard output and error in files.
struct startedplayer {
  int pid = -1;
  std::string outpath, errpath;
  // Waits for it to end; returns its wait status (WIFSIGNALED and the like read it).
  int wait();
  // The same, for at most patience: one still running then is killed (SIGKILL), and -1 is
  // returned.
  int wait(std::chrono::milliseconds patience);
};
startedplayer startplayer(const std::vector<std::string>& args);

// Runs the shell command on a pseudo-terminal of its own (script(1), TERM=xterm), with what
// the shell commands keys write (such as "printf n") typed into it; returns all that the
// terminal was sent. Both run with $TERMINALLOG, the file that holds what the terminal has been
// sent so far.
std::string onterminal(const std::string& command, const std::string& keys = "true");

// The shell commands that wait until the terminal of onterminal has been sent text (at most
// ten seconds), so that what comes next waits on what it needs rather than on a timer.
std::string whenshown(const std::string& text);
