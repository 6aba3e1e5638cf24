#include "support/contenthost.h"

#include <string>
#include <vector>

#include "player/script/catalog.h"

namespace {

// The default catalogue with its pictures and texts, read from the disk once: the loads'
// benchmarks declare it before each of thousands of loads, and reading its files each time
// would make them take minutes without changing what is declared.
const catalogue* defaultcontent(std::string& error) {
  static catalogue read;
  static std::string failed;
  static const bool readonce = readdefaultcatalog(read, failed);
  error = failed;
  return readonce ? &read : nullptr;
}

}  // namespace

bool declarecontent(benchmark::State& state) {
  host::reset();
  std::string error;
  if (const catalogue* read = defaultcontent(error)) {
    std::vector<std::string> notes;
    declarecatalog(*read, notes);
    return true;
  }
  state.SkipWithError(("host content: " + error).c_str());
  return false;
}

contenthost::contenthost(benchmark::State& state) : declared(declarecontent(state)) {}

contenthost::~contenthost() {
  host::reset();
}

void step() {
  host::clock(host::clock() + 1.0 / 60.0);
}

void frame(dxscene& scene) {
  step();
  scene._restore();
  scene._render();
}
