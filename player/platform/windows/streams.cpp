#include "player/platform/streams.h"

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>

#include "platform/winapi.h"
#include "player/platform/signals.h"

namespace {

HANDLE handleof(standardstream stream) {
  const DWORD numbers[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
  return GetStdHandle(numbers[static_cast<int>(stream)]);
}

// How often a read from a pipe looks whether a stop signal came while nothing is there.
constexpr DWORD pipepatience = 20;  // milliseconds

}  // namespace

void binarystdio() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

// A console program is given its three standard handles; one that cannot be used shows as a
// read or write error.
closedstreams plugclosedstandardstreams() {
  return {};
}

// A console has a console mode; the null device, which _isatty takes for a terminal, has none.
bool isterminal(standardstream stream) {
  DWORD mode = 0;
  return GetConsoleMode(handleof(stream), &mode) != 0;
}

bool terminaltakesescapes(standardstream stream) {
  DWORD mode = 0;
  return GetConsoleMode(handleof(stream), &mode) && (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING);
}

const char* standardinputpath() {
  return nullptr;
}

const char* standardoutputpath() {
  return nullptr;
}

// A read from a pipe would wait in the system until its writer writes or closes it, whatever
// came meanwhile: it starts only once the pipe holds something. A console's read ends at
// Ctrl+C by itself, and a file's does not wait.
long readsome(int descriptor, char* into, size_t most) {
  auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
  if (GetFileType(handle) == FILE_TYPE_PIPE) {
    DWORD waiting = 0;
    while (PeekNamedPipe(handle, nullptr, 0, nullptr, &waiting, nullptr) && waiting == 0) {
      if (stopsignal()) {
        errno = EINTR;
        return -1;
      }
      Sleep(pipepatience);
    }
  }
  return _read(descriptor, into, static_cast<unsigned>(std::min<size_t>(most, INT_MAX)));
}
