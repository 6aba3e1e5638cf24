#include "player/platform/signals.h"

#include <io.h>

#include <csignal>

#include "player/platform/signalstate.h"

namespace {

extern "C" void oncrash(int number) {
  char message[2200];
  _write(2, message, static_cast<unsigned>(crashmessage(number, message, sizeof message)));
  // The runtime has put the default back: raised again, the crash takes its course.
  std::signal(number, SIG_DFL);
  std::raise(number);
}

}  // namespace

void catchstopsignals() {
  for (int number : {SIGINT, SIGTERM})
    if (std::signal(number, keepstopsignal) == SIG_IGN) std::signal(number, SIG_IGN);
}

void tellcrashes(const std::string& note) {
  keepcrashnote(note);
  for (int number : {SIGSEGV, SIGABRT, SIGFPE, SIGILL}) std::signal(number, oncrash);
}
