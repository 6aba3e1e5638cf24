/*
 * Ties a module's handle to its entry, so that both are set or both null, and derives the default
 * plug-in folder.
 */
#include "player/run/modules.h"

#include "player/platform/module.h"
#include "player/platform/paths.h"

bool plugin::open(const std::string& path, const char* entryname, std::string& error) {
  // Opening again first unloads the module held before, whose handle would otherwise be lost.
  close();
  std::string why;
  handle = openmodule(path, why);
  if (!handle) {
    error = "cannot load the plug-in " + path + ": " + why;
    return false;
  }
  void* found = modulesymbol(handle, entryname);
  if (!found) {
    error = "the plug-in " + path + " has no entry " + entryname;
    close();
    return false;
  }
  entry = reinterpret_cast<int (*)()>(found);
  return true;
}

void plugin::close() {
  closemodule(handle);
  handle = nullptr;
  entry = nullptr;
}

std::string defaultpluginfolder() {
  std::string self = programfolder();
  if (self.empty()) return "../lib";
  // A program in C:\qem\bin gives C:\qem\lib.
  return nameof(pathof(self).parent_path() / "lib");
}
