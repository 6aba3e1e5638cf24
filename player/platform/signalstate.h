// What the signal handling of both platforms shares (player/platform/signals.h): the stop signal
// caught, and the crash message, made before any crash since a handler may not allocate.
#pragma once

#include <cstddef>
#include <string>

// A stop signal's handler (on Windows called on a thread of its own): keeps the signal for
// stopsignal().
extern "C" void keepstopsignal(int number);
// Keeps note for the crash message.
void keepcrashnote(const std::string& note);
// Writes the crash message for signal number, "qem-player: ended by signal N; NOTE\n", into
// out (at most size bytes) without allocating; returns its length.
size_t crashmessage(int number, char* out, size_t size);
