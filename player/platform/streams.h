// The standard streams as byte streams.
#pragma once

// Makes standard input, output and error pass bytes unchanged, so that a program writes the
// same bytes on every platform (Windows would otherwise write each line end as CR LF).
void binarystdio();

// Which of the standard streams were closed when the program started. Each closed one is
// opened on the null device, so that no file the program opens later takes its place (and
// output meant for the terminal goes into a trace).
struct closedstreams {
  bool input = false;
  bool output = false;
};
closedstreams plugclosedstandardstreams();

// Whether a standard stream is a terminal.
enum class standardstream { input, output, error };
bool isterminal(standardstream stream);

// Names under which standard input and output can be compared with the files named on a
// command line (/dev/stdin, /dev/stdout), or null where there are none.
const char* standardinputpath();
const char* standardoutputpath();
