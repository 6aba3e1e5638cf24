// Loading the plug-ins through the platform's module loader (player/platform/module.h: dlopen on
// Linux, LoadLibraryA on Windows), the entry found by its exported name.
#pragma once

#include <string>

class plugin {
 public:
  plugin() = default;
  plugin(const plugin&) = delete;
  plugin& operator=(const plugin&) = delete;
  ~plugin() { close(); }

  // Opens the module at path and finds its entry. On failure, error names the module and
  // what is missing, and nothing stays open.
  bool open(const std::string& path, const char* entryname, std::string& error);
  // Calls the entry; returns its result.
  int enter() const { return entry(); }
  // Unloads the module. Every scene made by its code must be gone first.
  void close();

 private:
  void* handle = nullptr;
  int (*entry)() = nullptr;
};

// The folder of the plug-ins beside the running player: its ../lib.
std::string defaultpluginfolder();
