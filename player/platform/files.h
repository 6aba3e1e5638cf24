// The files the player reads and writes, by their UTF-8 names (platform/paths.h): opening them,
// a fresh file made only where none is and put in another's place, what a name is, and the
// number of the running process that names its fresh files.
#pragma once

#include <cstdio>
#include <string>

// The null device, for a run that needs no script.
#ifdef _WIN32
inline constexpr const char* nulldevice = "NUL";
#else
inline constexpr const char* nulldevice = "/dev/null";
#endif

// Opens the file name to read, as a descriptor for readsome (platform/streams.h); -1, with
// errno set, when it cannot.
int openforreading(const std::string& name);
// Closes a descriptor that openforreading gave.
void closedescriptor(int descriptor);

// Opens the file name to write from its start; null, with errno set, when it cannot.
std::FILE* openforwriting(const std::string& name);

// Creates a new, empty file at name, only if nothing is there (with the permissions a new file
// gets), and opens it to write; null with error when it cannot, alreadythere telling whether
// something was.
std::FILE* createnewfile(const std::string& name, bool& alreadythere, std::string& error);

// Whether this user may write the existing file name; if not (it is read-only), error says why.
bool writable(const std::string& name, std::string& error);

// Whether a file called component (a name without a folder) can be made in folder: not longer
// than its file system takes (on Linux counted in bytes, on Windows in UTF-16 units).
bool namefits(const std::string& folder, const std::string& component);

// Puts the file from in the place of to in one step, replacing what is there; false with error
// when it cannot (on Windows also while another program holds to open).
bool replacefile(const std::string& from, const std::string& to, std::string& error);

// Whether name is a device (the null device, a terminal or console, a pipe), which is written
// directly instead of being replaced. On Windows the reserved names (NUL, CON, ...) are devices
// in every folder.
bool isdevice(const std::string& name);

// Whether two plain, absolute names (std::filesystem::weakly_canonical) name one file: the same
// name, on Windows whatever the case of its letters, as its file systems take it.
bool samename(const std::string& a, const std::string& b);

// The process's number, to name its files apart from another run's.
long processnumber();
