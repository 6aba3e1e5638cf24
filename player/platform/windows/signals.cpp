#include "player/platform/signals.h"

#include <io.h>

#include <csignal>

#include "platform/winapi.h"
#include "player/platform/signalstate.h"

namespace {

extern "C" void oncrash(int number) {
  char message[2200];
  _write(2, message, static_cast<unsigned>(crashmessage(number, message, sizeof message)));
  // The runtime has put the default back: raised again, the crash takes its course.
  std::signal(number, SIG_DFL);
  std::raise(number);
}

// Called by the system on a thread of its own. Ctrl+C and Ctrl+Break are taken: the run stops
// at its next step. Once this returns on the console window closed (or a logoff, a shutdown)
// the system ends the process, so it waits: the run writes its files meanwhile and ends the
// process itself (the system gives it about five seconds).
BOOL WINAPI oncontrol(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
      keepstopsignal(SIGINT);
      return TRUE;
    case CTRL_BREAK_EVENT:
      keepstopsignal(SIGBREAK);
      return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      keepstopsignal(SIGTERM);
      Sleep(INFINITE);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

// A process started with Ctrl+C ignored (SetConsoleCtrlHandler(NULL, TRUE) is inherited) is not
// told of Ctrl+C at all.
void catchstopsignals() {
  SetConsoleCtrlHandler(oncontrol, TRUE);
}

void endbysignal(int) {
  ExitProcess(static_cast<UINT>(STATUS_CONTROL_C_EXIT));
}

void tellcrashes(const std::string& note) {
  keepcrashnote(note);
  for (int number : {SIGSEGV, SIGABRT, SIGFPE, SIGILL}) std::signal(number, oncrash);
}
