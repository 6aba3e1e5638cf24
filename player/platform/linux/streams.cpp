#include "player/platform/streams.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "player/platform/signals.h"

namespace {

// Whether the descriptor was closed; if so, it is opened on /dev/null with flags.
bool plugged(int descriptor, int flags) {
  if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) return false;
  int opened = open("/dev/null", flags);
  if (opened != -1 && opened != descriptor) {
    dup2(opened, descriptor);
    close(opened);
  }
  return true;
}

}  // namespace

// The standard streams pass bytes unchanged here already. With SIGPIPE ignored, a write to a
// pipe whose reader has gone fails with EPIPE.
void binarystdio() {
  std::signal(SIGPIPE, SIG_IGN);
}

closedstreams plugclosedstandardstreams() {
  closedstreams closed;
  closed.input = plugged(STDIN_FILENO, O_RDONLY);
  closed.output = plugged(STDOUT_FILENO, O_WRONLY);
  plugged(STDERR_FILENO, O_WRONLY);
  return closed;
}

bool isterminal(standardstream stream) {
  const int numbers[] = {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO};
  return isatty(numbers[static_cast<int>(stream)]) != 0;
}

bool terminaltakesescapes(standardstream stream) {
  return isterminal(stream);
}

const char* standardinputpath() {
  return "/dev/stdin";
}

const char* standardoutputpath() {
  return "/dev/stdout";
}

// A stop signal that comes during the read breaks it off (EINTR: its handler is set without
// SA_RESTART); one that came before keeps it from waiting.
long readsome(int descriptor, char* into, size_t most) {
  pollfd ready = {descriptor, POLLIN, 0};
  if (stopsignal() && poll(&ready, 1, 0) == 0) {
    errno = EINTR;
    return -1;
  }
  return static_cast<long>(read(descriptor, into, most));
}
