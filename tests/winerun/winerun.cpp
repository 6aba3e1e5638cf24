// winerun PROGRAM [ARGUMENTS...]: runs PROGRAM with the rest of its own command line, as it was
// written, and exits with PROGRAM's exit status.
//
// The Windows tests run through it under wine. Once a program's last thread has ended, wine
// gives its process a second to be gone and then kills it; a program that drew through the
// OpenGL driver unloads that driver in the meantime, and on a machine loaded beyond its cores
// that can take longer, so that the status the program had already set is lost to a kill. The
// status of a child is kept by wine whatever happens to it then, and this program loads
// nothing that is slow to unload.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// The command line after its first word (the program's own name) and the blanks after it,
// split as Windows splits a program's name: a quoted name runs to its closing quote.
const wchar_t* afterfirstword(const wchar_t* line) {
  if (*line == L'"') {
    ++line;
    while (*line && *line != L'"') ++line;
    if (*line) ++line;
  } else {
    while (*line && *line != L' ' && *line != L'\t') ++line;
  }
  while (*line == L' ' || *line == L'\t') ++line;
  return line;
}

}  // namespace

int main() {
  std::wstring rest = afterfirstword(GetCommandLineW());
  if (rest.empty()) {
    std::fputs("usage: winerun PROGRAM [ARGUMENTS...]\n", stderr);
    return 2;
  }
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION child = {};
  // The child inherits the standard handles, so that its output goes where this program's goes.
  if (!CreateProcessW(nullptr, rest.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                      &child)) {
    std::fprintf(stderr, "winerun: cannot start %ls: error %lu\n", rest.c_str(), GetLastError());
    return 127;
  }
  CloseHandle(child.hThread);
  DWORD status = 1;
  if (WaitForSingleObject(child.hProcess, INFINITE) != WAIT_OBJECT_0 ||
      !GetExitCodeProcess(child.hProcess, &status)) {
    std::fprintf(stderr, "winerun: cannot wait for %ls: error %lu\n", rest.c_str(), GetLastError());
    status = 1;
  }
  CloseHandle(child.hProcess);
  return static_cast<int>(status);
}
