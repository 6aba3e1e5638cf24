// Fuzz target: the dossier plug-in's scenes under the host's inputs, on the full host, on part
// of it and on the empty host (fuzz/scenedriver.h describes the input).
#include "common/trial.h"
#include "dossier/game.h"
#include "dossier/load_dossier.h"
#include "dossier/morph.h"
#include "dossier/sample/sample.h"
#include "fuzz/scenedriver.h"

namespace {

void forget() {
  dossiertry::menudots = nullptr;
  dossiertry::lastflip = 0.0f;
  dossiertry::flipstarted = false;
  dossiergame::menudots = nullptr;
  dossiergame::lastflip = 0.0f;
  dossiergame::flipstarted = false;
  dossiermorph::menudots = nullptr;
  dossiersample::menudots = nullptr;
}

const char* const scenes[] = {"dossier/try", "dossier/game", "dossier/morph", "scene/x",
                              "dossier/sample"};

const fuzzplugin plugin = {dossiertable, forget, scenes};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  runscenes(plugin, data, size);
  return 0;
}
