/*
 * Gives each benchmark a freshly declared host and advances its scenes by fixed clock steps.
 */
#include "support/contenthost.h"

#include <string>

#include "player/script/catalog.h"

bool declarecontent(benchmark::State& state) {
  // The reset comes first, so content left by an earlier benchmark or iteration can't mix with the
  // new.
  host::reset();
  std::string error;
  if (declarecatalog(defaultcatalog, defaultcatalogfolder(), error)) return true;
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
