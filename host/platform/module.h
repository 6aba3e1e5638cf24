// Loading modules at run time, for the player and the tests: dlopen on Linux, LoadLibraryA on
// Windows. Nothing in the host calls these; they live here because only this folder knows
// which platform it is on.
#pragma once

#include <string>

#include "platform/api.h"

// The file name ending of a loadable module.
#ifdef _WIN32
inline constexpr const char* moduleending = ".dll";
#else
inline constexpr const char* moduleending = ".so";
#endif

// Opens the module at path, with every symbol it needs found now and its own symbols kept
// to itself. Null when it cannot be opened, and why says why.
QEM_API void* openmodule(const std::string& path, std::string& why);
// The address of the module's exported symbol name, or null.
QEM_API void* modulesymbol(void* module, const char* name);
// Unloads the module (its load notification runs as it goes).
QEM_API void closemodule(void* module);
// The folder of the running program's file; empty when it cannot be told.
QEM_API std::string programfolder();
