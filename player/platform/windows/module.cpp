#include "player/platform/module.h"

#include <filesystem>

#include "platform/winapi.h"

namespace {

// The system's text for the last error, without its line end.
std::string lasterror() {
  DWORD code = GetLastError();
  char text[512] = {};
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                code, 0, text, sizeof text, nullptr);
  std::string why(text, length);
  while (!why.empty() && (why.back() == '\n' || why.back() == '\r' || why.back() == ' '))
    why.pop_back();
  return why.empty() ? "error " + std::to_string(code) : why;
}

}  // namespace

// LoadLibraryA resolves every import at once, and a DLL's symbols are its own unless a
// caller asks for them by name.
void* openmodule(const std::string& path, std::string& why) {
  HMODULE module = LoadLibraryA(path.c_str());
  if (!module) why = lasterror();
  return reinterpret_cast<void*>(module);
}

void* modulesymbol(void* module, const char* name) {
  if (!module) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
}

void closemodule(void* module) {
  if (module) FreeLibrary(static_cast<HMODULE>(module));
}

std::string programfolder() {
  char path[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  if (length == 0 || length >= sizeof path) return "";
  return std::filesystem::path(std::string(path, length)).parent_path().string();
}
