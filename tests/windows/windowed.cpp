/*
 * Finds a process's window by its class, and makes the folder a run writes its files to. A search
 * record passes through EnumWindows as its LPARAM, and the first window that matches both process
 * and class wins.
 */
#include "windows/windowed.h"

#include <process.h>

#include "player/playerrun.h"

namespace {

struct search {
  DWORD process;
  std::string kind;
  HWND found = nullptr;
};

}  // namespace

HWND windowof(DWORD process, const std::string& kind) {
  search s{process, kind};
  EnumWindows(
      [](HWND w, LPARAM l) -> BOOL {
        auto* s = reinterpret_cast<search*>(l);
        DWORD owner = 0;
        char name[64] = {};
        GetWindowThreadProcessId(w, &owner);
        GetClassNameA(w, name, sizeof name);
        if (owner != s->process || name != s->kind) return TRUE;
        s->found = w;
        // FALSE ends the enumeration and makes EnumWindows return zero as well, so only found is
        // read.
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&s));
  return s.found;
}

std::filesystem::path freshfolder(const std::string& name) {
  const std::filesystem::path folder = tempfile(name + std::to_string(_getpid()), "");
  std::error_code ignored;  // what an earlier process of the same number left
  std::filesystem::remove_all(folder, ignored);
  std::filesystem::create_directory(folder);
  return folder;
}
