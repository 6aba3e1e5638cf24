// How a scripted run ends on a signal. SIGINT, SIGTERM and SIGHUP are caught (unless they were
// ignored when the player started, as under nohup): the run stops between two commands or two
// frames, the files are written with every record whole, and the player then ends as the
// signal would have ended it. A crash (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) first tells
// where the files being written were kept, since they are not put in place.
#pragma once

#include <string>

// Catches SIGINT, SIGTERM and SIGHUP from now on.
void catchstopsignals();
// The stop signal caught, or 0.
int stopsignal();
// Ends the process by signal: its default action, raised again.
[[noreturn]] void endbysignal(int signal);
// On a crash, "qem-player: ended by signal N; " and note are written to the standard error
// stream before the crash takes its course.
void tellcrashes(const std::string& note);
