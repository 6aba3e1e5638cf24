#include "player/platform/signals.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iterator>

#include "player/platform/signalstate.h"

namespace {

constexpr int crashsignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction beforecrash[std::size(crashsignals)];

extern "C" void oncrash(int number, siginfo_t* info, void*) {
  char message[2200];
  const char* text = message;
  size_t length = crashmessage(number, message, sizeof message);
  while (length > 0) {
    ssize_t written = write(STDERR_FILENO, text, length);
    if (written <= 0) break;
    text += written;
    length -= static_cast<size_t>(written);
  }
  // Back to what was there before (the default, or a sanitizer's report); a fault then comes
  // again as the handler returns, and a signal that was sent is sent again.
  for (size_t i = 0; i < std::size(crashsignals); ++i)
    if (crashsignals[i] == number) sigaction(number, &beforecrash[i], nullptr);
  if (info->si_code <= 0) raise(number);
}

}  // namespace

void catchstopsignals() {
  for (int number : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction before = {};
    sigaction(number, nullptr, &before);
    if (before.sa_handler == SIG_IGN) continue;
    struct sigaction on = {};
    on.sa_handler = keepstopsignal;  // without SA_RESTART: a signal ends a wait for the script
    sigemptyset(&on.sa_mask);
    sigaction(number, &on, nullptr);
  }
}

void endbysignal(int signal) {
  std::signal(signal, SIG_DFL);
  std::raise(signal);
  std::_Exit(128 + signal);
}

void tellcrashes(const std::string& note) {
  keepcrashnote(note);
  struct sigaction on = {};
  on.sa_sigaction = oncrash;
  on.sa_flags = SA_SIGINFO;
  sigemptyset(&on.sa_mask);
  for (size_t i = 0; i < std::size(crashsignals); ++i)
    sigaction(crashsignals[i], &on, &beforecrash[i]);
}
