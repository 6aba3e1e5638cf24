// Fuzz target: the player's readers of host content. The first byte chooses the reader, the
// rest is its text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "player/catalog.h"
#include "qem/host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  host::reset();
  std::string error;
  declarecatalog(text, error);
  host::reset();
  return 0;
}
