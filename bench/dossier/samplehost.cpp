/*
 * Sets up a sample dossier in a fixed order: scenes declared, sample made the main scene, loaded,
 * then run for one frame.
 */
#include "samplehost.h"

#include "dossier/game.h"
#include "dossier/layout.h"

dossiersample* newsample() {
  dossiersample::menudots = nullptr;
  dossiergame::menudots = nullptr;
  dvscene::declare("dossier/game", new dossiergame(nullptr), 0);
  dvscene::declare("scene/x", new layoutscene(nullptr), 0);
  return new dossiersample(nullptr);
}

samplehost::samplehost(benchmark::State& state) : host(state) {
  if (!host.ready()) return;
  sample = newsample();
  dxscene::_main(sample);
  sample->_load();
  frame(*sample);
}

void samplehost::type(const char* keys) {
  for (const char* at = keys; *at; ++at) {
    // handle gets a terminated string for each character: "nx" sends "n", then "x".
    const char key[2] = {*at, '\0'};
    sample->handle("key", key);
  }
}
