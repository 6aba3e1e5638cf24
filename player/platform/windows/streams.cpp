#include "player/platform/streams.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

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

bool isterminal(standardstream stream) {
  FILE* const files[] = {stdin, stdout, stderr};
  return _isatty(_fileno(files[static_cast<int>(stream)])) != 0;
}

const char* standardinputpath() {
  return nullptr;
}

const char* standardoutputpath() {
  return nullptr;
}
