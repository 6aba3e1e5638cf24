// Loading modules at run time, for the player and the tests: dlopen on Linux, LoadLibraryW on
// Windows.
#pragma once

#include <string>

// The file name ending of a loadable module.
#ifdef _WIN32
inline constexpr const char* moduleending = ".dll";
#else
inline constexpr const char* moduleending = ".so";
#endif

// Opens the module at path, with every symbol it needs found now and its own symbols kept
// to itself. Null when it cannot be opened, and why says why.
void* openmodule(const std::string& path, std::string& why);
// The address of the module's exported symbol name, or null.
void* modulesymbol(void* module, const char* name);
// Unloads the module (its load notification runs as it goes).
void closemodule(void* module);
// The folder of the running program's file; empty when it cannot be told.
std::string programfolder();
