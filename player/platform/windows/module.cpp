#include "player/platform/module.h"

#include "platform/winapi.h"
#include "player/platform/paths.h"
#include "player/platform/windows/systemerror.h"

// LoadLibraryW resolves every import at once, and a DLL's symbols are its own unless a caller
// asks for them by name. The wide call, so that a folder of any name is found.
void* openmodule(const std::string& path, std::string& why) {
  HMODULE module = LoadLibraryW(pathof(path).c_str());
  if (!module) why = systemerror(GetLastError());
  return reinterpret_cast<void*>(module);
}

void* modulesymbol(void* module, const char* name) {
  if (!module) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
}

void closemodule(void* module) {
  if (module) FreeLibrary(static_cast<HMODULE>(module));
}

// The longest name a wide path can have, beyond MAX_PATH.
constexpr DWORD longestpath = 32768;

std::string programfolder() {
  std::wstring path(longestpath, L'\0');
  DWORD length = GetModuleFileNameW(nullptr, path.data(), longestpath);
  if (length == 0 || length >= longestpath) return "";
  path.resize(length);
  return nameof(std::filesystem::path(path).parent_path());
}
