/*
 * Thin wrappers over POSIX calls for the standard streams, exclusive file creation and the process
 * number.
 */
#include "player/files/platform.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Whether the descriptor was closed; if so, it is opened on /dev/null with flags.
bool plugged(int descriptor, int flags) {
  if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) return false;
  int opened = open("/dev/null", flags);
  // open takes the lowest free number, so going through the streams in ascending order normally
  // yields the descriptor itself; any other number is moved there by dup2.
  if (opened != -1 && opened != descriptor) {
    dup2(opened, descriptor);
    close(opened);
  }
  return true;
}

}  // namespace

closedstreams plugclosedstandardstreams() {
  closedstreams closed;
  closed.input = plugged(STDIN_FILENO, O_RDONLY);
  closed.output = plugged(STDOUT_FILENO, O_WRONLY);
  plugged(STDERR_FILENO, O_WRONLY);
  return closed;
}

bool createnewfile(const std::string& path, bool& alreadythere, std::string& error) {
  // O_EXCL makes the test and the creation one step, so of two runs racing for a name only one
  // gets it.
  int made = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  alreadythere = made == -1 && errno == EEXIST;
  if (made == -1) {
    error = std::strerror(errno);
    return false;
  }
  close(made);
  return true;
}

bool standarderrorisaterminal() {
  return isatty(STDERR_FILENO) != 0;
}

long processnumber() {
  return static_cast<long>(getpid());
}

const char* const standardinputpath = "/dev/stdin";
const char* const standardoutputpath = "/dev/stdout";
