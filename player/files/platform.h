// The few calls on files and standard streams that are not the same on every platform, kept
// here so that a port replaces this file alone.
#pragma once

#include <string>

// Which of the standard streams were closed when the player started. Each closed one is opened
// on the null device, so that no file the player opens later takes its place (and output
// meant for the terminal goes into a trace).
struct closedstreams {
  bool input = false;
  bool output = false;
};
closedstreams plugclosedstandardstreams();

// Creates a new, empty file at path, only if nothing is there (permissions as the umask
// allows); false with error when it cannot, alreadythere telling whether something was.
bool createnewfile(const std::string& path, bool& alreadythere, std::string& error);

// Whether the standard error stream is a terminal.
bool standarderrorisaterminal();

// The process's number, to name its files apart from another run's.
long processnumber();

// Names under which standard input and output can be compared with the files named on the
// command line.
extern const char* const standardinputpath;
extern const char* const standardoutputpath;
