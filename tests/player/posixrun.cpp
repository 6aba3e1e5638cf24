/*
 * Starts the player as a child process that a test can signal and then reap, or runs a shell
 * command under script(1) and hands back the log of its terminal. startplayer fills the pid that
 * both forms of wait use up. onterminal exports TERMINALLOG, which the polling loop built by
 * whenshown reads, so that loop works inside its keys or command.
 */
#include "posixrun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <thread>

#include "playerrun.h"
#include "support/process.h"

startedplayer startplayer(const std::vector<std::string>& args) {
  startedplayer started;
  started.outpath = tempfile("out.txt", "");
  started.errpath = tempfile("err.txt", "");
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  // Opened without O_CREAT: tempfile has to make both files before the spawn.
  posix_spawn_file_actions_addopen(&files, 1, started.outpath.c_str(), O_WRONLY | O_TRUNC, 0);
  posix_spawn_file_actions_addopen(&files, 2, started.errpath.c_str(), O_WRONLY | O_TRUNC, 0);
  std::vector<std::string> words{QEM_PLAYER};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // argv points into the strings of words, so words must be complete here and outlive the spawn.
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, QEM_PLAYER, &files, nullptr, argv.data(), environ) == 0) started.pid = pid;
  posix_spawn_file_actions_destroy(&files);
  return started;
}

int startedplayer::wait() {
  int status = -1;
  if (pid > 0) waitpid(pid, &status, 0);
  // A reaped pid may go to another process; at -1, a second wait returns -1 at once.
  pid = -1;
  return status;
}

int startedplayer::wait(std::chrono::milliseconds patience) {
  const auto until = std::chrono::steady_clock::now() + patience;
  int status = -1;
  while (pid > 0 && waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > until) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      status = -1;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  pid = -1;
  return status;
}

std::string onterminal(const std::string& command, const std::string& keys) {
  const std::string log = tempfile("terminal.log", "");
  // -f writes each output to the log at once, for whenshown.
  runshell("TERMINALLOG=" + shellword(log) + "; export TERMINALLOG; (" + keys +
           ") | TERM=xterm script -qfec " + shellword(command) + " \"$TERMINALLOG\" >/dev/null");
  return readfile(log);
}

std::string whenshown(const std::string& text) {
  // The text goes to grep as printf's octal escapes: the log's first line repeats the command
  // on the terminal, which may hold these waits, and must not match them.
  std::string escaped;
  // As unsigned char, bytes from 0x80 up stay within three octal digits; 'A' becomes \101.
  for (unsigned char c : text) {
    char octal[8];
    std::snprintf(octal, sizeof octal, "\\%03o", c);
    escaped += octal;
  }
  // After 200 sleeps the loop ends even without the text, so the keys after it are still sent.
  return "waited=0; until grep -aqF -- \"$(printf '" + escaped +
         "')\" \"$TERMINALLOG\" || [ $waited -ge 200 ]; do sleep 0.05; waited=$((waited + 1)); "
         "done";
}
