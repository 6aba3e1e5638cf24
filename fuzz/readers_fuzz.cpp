// Fuzz target: the player's readers of what a host is given, the content catalogue and the
// script. The first byte chooses the reader (even: the catalogue, odd: the script), the rest
// is its text.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "player/script/catalog.h"
#include "player/script/script.h"
#include "qem/host.h"

namespace {

void readcatalog(const std::string& text) {
  host::reset();
  std::string error;
  declarecatalog(text, defaultcatalogfolder(), error);
  host::reset();
}

// Every line, those after an unreadable one included.
void readscript(const std::string& text) {
  std::istringstream in(text);
  scriptreader reader(in, "fuzz");
  command read;
  std::string error;
  while (reader.next(read, error) || !error.empty()) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] & 1) {
    readscript(text);
  } else {
    readcatalog(text);
  }
  return 0;
}
