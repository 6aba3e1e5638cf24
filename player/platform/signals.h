// How the player ends on a signal. The stop signals are caught unless they were ignored when it
// started (as under nohup): the run stops between two steps, writes its files, and then ends as
// the signal would have ended it. On Linux they are SIGINT, SIGTERM and SIGHUP; on Windows the
// console's control events, Ctrl+C (SIGINT), Ctrl+Break (SIGBREAK) and the console window
// closed, or the user logging off or the system shutting down (SIGTERM), which end the process
// with STATUS_CONTROL_C_EXIT as the system's own handling does. A crash (SIGSEGV, SIGABRT,
// SIGFPE, SIGILL and, where there is one, SIGBUS) first tells where the files being written
// were kept, since they are not put in place.
#pragma once

#include <string>

// Catches the stop signals from now on.
void catchstopsignals();
// The stop signal caught, or 0.
int stopsignal();
// Ends the process as the stop signal would have: on Linux its default action, raised again.
[[noreturn]] void endbysignal(int signal);
// On a crash, "qem-player: ended by signal N; " and note are written to the standard error
// stream before the crash takes its course.
void tellcrashes(const std::string& note);
