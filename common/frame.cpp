#include "common/frame.h"

#include <cstdint>
#include <cstdio>

#include "platform/winapi.h"

namespace {

int32_t notifications = 0;  // notifications seen since the module was loaded
bool loaded = false;        // set by the first call of the entry

}  // namespace

// Every notification, whatever its reason, writes its number (counting from 0) on the
// standard error stream. The arguments are not used.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
  int32_t taken = notifications++;
  std::fprintf(stderr, "qem: main %d\n", static_cast<int>(taken));
  std::fflush(stderr);
  return TRUE;
}

int loadentry(const char* word, void (*table)()) {
  if (loaded) return 1;
  loaded = true;
  table();
  std::fprintf(stderr, "Loading (qem) %s \n", word);
  std::fflush(stderr);
  return 1;
}
