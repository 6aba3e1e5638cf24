// Starting a program and waiting for it, the same way on both platforms (posix_spawn on
// Linux, CreateProcessW on Windows): no shell between, so arguments reach it as they are (on
// Windows UTF-8 made wide, so that a name beyond the code page does too).
#pragma once

#include <string>
#include <vector>

// Runs program with args, its standard input from the null device and its standard output
// and error written to the files out and err. Returns its exit status; -1 when it could not
// be started or did not end by exiting.
int runprogram(const std::string& program, const std::vector<std::string>& args,
               const std::string& out, const std::string& err);

// word in single quotes for a POSIX shell.
std::string shellword(const std::string& word);

// Whether this platform has a POSIX shell for runshell.
bool hasposixshell();
// Runs line with sh -c; returns its exit status, -1 when it did not end by exiting or there is
// no POSIX shell.
int runshell(const std::string& line);

// Whether a program this test started runs still: on Linux a process whose command line holds
// mark (a test's own file names, which nothing else is given), on Windows a child of this
// process.
bool leftrunning(const std::string& mark);

// What a shell command line starts with to run its program as a user other than root, whom
// permissions do not stop: empty when this process is not root, and where there is no shell.
std::string unprivileged();
