// The standard streams as byte streams, and reading a stream so that a stop signal is not kept
// waiting.
#pragma once

#include <cstddef>

// Makes standard input, output and error pass bytes unchanged, so that a program writes the
// same bytes on every platform (Windows would otherwise write each line end as CR LF); and a
// write to a pipe that nobody reads any more fails (EPIPE), as it does on Windows, instead of
// ending the program (SIGPIPE on Linux), so that the program can tell it and end whole.
void binarystdio();

// Which of the standard streams were closed when the program started. Each closed one is
// opened on the null device, so that no file the program opens later takes its place (and
// output meant for the terminal goes into a trace).
struct closedstreams {
  bool input = false;
  bool output = false;
};
closedstreams plugclosedstandardstreams();

// Whether a standard stream is a terminal (on Windows a console; the null device is none).
enum class standardstream { input, output, error };
bool isterminal(standardstream stream);

// Whether the terminal on a standard stream acts on escape codes (such as "\x1b[K", erase the
// line). A Windows console shows them as text unless it was switched into its virtual-terminal
// mode, which the player leaves as it found it.
bool terminaltakesescapes(standardstream stream);

// Names under which standard input and output can be compared with the files named on a
// command line (/dev/stdin, /dev/stdout), or null where there are none.
const char* standardinputpath();
const char* standardoutputpath();

// The descriptor of standard input, for readsome.
inline constexpr int standardinputdescriptor = 0;

// Reads at most most bytes of what the descriptor has: waits until something is there or the
// end is, and no longer once a stop signal has come (platform/signals.h). Returns the count, 0
// at the end, or -1 with errno set (EINTR for a stop signal).
long readsome(int descriptor, char* into, size_t most);
