// The player started under wine and left running, so that a test can act on it meanwhile:
// send it a console control event, feed its standard input from a pipe, give it a console.
#pragma once

#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

struct runningplayer {
  PROCESS_INFORMATION process = {};
  std::string outpath, errpath;
  HANDLE input = nullptr;  // the write end of its standard input, when that is a pipe
  runningplayer() = default;
  runningplayer(const runningplayer&) = delete;
  runningplayer& operator=(const runningplayer&) = delete;
  ~runningplayer();
  // Waits at most patience for it to end: its exit code, or -1 when it had to be ended.
  long wait(std::chrono::milliseconds patience);
  // Sends the console control event (CTRL_C_EVENT, CTRL_BREAK_EVENT, CTRL_CLOSE_EVENT) as the
  // system does: a thread of its own at kernelbase's CtrlRoutine, which calls the handlers.
  bool send(DWORD event) const;
};

// How the player is started.
struct startedwith {
  bool pipedinput = false;  // standard input a pipe (runningplayer::input), else NUL
  bool console = false;     // a new console of its own
};

// Starts the player with args, its standard output and error in files; process is empty when
// it could not be started.
void startplayer(runningplayer& player, const std::vector<std::string>& args, startedwith how = {});
