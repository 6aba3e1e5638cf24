#include "player/run/signals.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

volatile std::sig_atomic_t caught = 0;

extern "C" void onstop(int number) {
  caught = number;
}

constexpr int crashsignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction beforecrash[std::size(crashsignals)];

// The crash message, made before any crash, since a handler may not allocate.
char crashnote[2048];
size_t crashnotelength = 0;

// Writes all of text to the standard error stream, as a handler may.
void tellraw(const char* text, size_t length) {
  while (length > 0) {
    ssize_t written = write(STDERR_FILENO, text, length);
    if (written <= 0) return;
    text += written;
    length -= static_cast<size_t>(written);
  }
}

extern "C" void oncrash(int number, siginfo_t* info, void*) {
  char head[64] = "qem-player: ended by signal ";
  size_t at = std::strlen(head);
  char digits[12];
  size_t count = 0;
  for (int n = number; n > 0 && count < sizeof digits; n /= 10) digits[count++] = '0' + n % 10;
  while (count > 0) head[at++] = digits[--count];
  head[at++] = ';';
  head[at++] = ' ';
  tellraw(head, at);
  tellraw(crashnote, crashnotelength);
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
    on.sa_handler = onstop;  // without SA_RESTART: a signal ends a wait for the script at once
    sigemptyset(&on.sa_mask);
    sigaction(number, &on, nullptr);
  }
}

int stopsignal() {
  return caught;
}

void endbysignal(int signal) {
  std::signal(signal, SIG_DFL);
  std::raise(signal);
  std::_Exit(128 + signal);
}

void tellcrashes(const std::string& note) {
  crashnotelength = std::min(note.size() + 1, sizeof crashnote);
  std::memcpy(crashnote, note.data(), crashnotelength - 1);
  crashnote[crashnotelength - 1] = '\n';
  struct sigaction on = {};
  on.sa_sigaction = oncrash;
  on.sa_flags = SA_SIGINFO;
  sigemptyset(&on.sa_mask);
  for (size_t i = 0; i < std::size(crashsignals); ++i)
    sigaction(crashsignals[i], &on, &beforecrash[i]);
}
