/*
 * Wraps the dynamic loader: a handle from openmodule serves modulesymbol until closemodule gives
 * it back, and both accept null.
 */
#include "player/platform/module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

void* openmodule(const std::string& path, std::string& why) {
  dlerror();
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    // dlerror clears its text as it returns it, so a second call would give null.
    const char* error = dlerror();
    why = error ? error : "unknown error";
  }
  return module;
}

void* modulesymbol(void* module, const char* name) {
  return module ? dlsym(module, name) : nullptr;
}

void closemodule(void* module) {
  if (module) dlclose(module);
}

std::string programfolder() {
  std::error_code failed;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
  return failed ? std::string() : self.parent_path().string();
}
