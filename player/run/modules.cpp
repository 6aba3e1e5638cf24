#include "player/run/modules.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

bool plugin::open(const std::string& path, const char* entryname, std::string& error) {
  close();
  dlerror();
  handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    error = "cannot load the plug-in " + path + ": " + (why ? why : "unknown error");
    return false;
  }
  void* found = dlsym(handle, entryname);
  if (!found) {
    error = "the plug-in " + path + " has no entry " + entryname;
    close();
    return false;
  }
  entry = reinterpret_cast<int (*)()>(found);
  return true;
}

void plugin::close() {
  if (handle) dlclose(handle);
  handle = nullptr;
  entry = nullptr;
}

std::string defaultpluginfolder() {
  std::error_code failed;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
  if (failed) return "../lib";
  return (self.parent_path().parent_path() / "lib").string();
}
