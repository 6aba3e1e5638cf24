/*
 * Switches the standard streams to binary mode, so newline bytes pass untranslated.
 */
#include "platform/streams.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

void binarystdio() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}
