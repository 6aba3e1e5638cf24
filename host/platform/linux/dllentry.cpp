// Compiled into each plug-in module: on ELF the module's load-time constructor and
// unload-time destructor stand in for the loader's calls of the per-library entry
// notification.
#include "platform/winapi.h"

namespace {

__attribute__((constructor)) void attached() {
  DllMain(nullptr, DLL_PROCESS_ATTACH, nullptr);
}

__attribute__((destructor)) void detached() {
  DllMain(nullptr, DLL_PROCESS_DETACH, nullptr);
}

}  // namespace
