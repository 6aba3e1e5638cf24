// Fuzz target: the dossier plug-in's scenes under the host's inputs, on the full and on the
// empty host (fuzz/scenedriver.h describes the input).
#include "common/frame.h"
#include "common/trial.h"
#include "dossier/game.h"
#include "dossier/layout.h"
#include "dossier/morph.h"
#include "dossier/sample/sample.h"
#include "fuzz/scenedriver.h"
#include "qem/scenes.h"

namespace {

// The rows of load_dossier, in its order.
void declare() {
  declarerow<dossiertry>("dossier/try", nullptr);
  declarerow<dossiersample>("dossier/sample", nullptr);
  declarerow<dossiermorph>("dossier/morph", nullptr);
  declarerow<layoutscene>("scene/x", nullptr);
  declarerow<dossiergame>("dossier/game", nullptr);
  declarerow<dossier>("dossier", nullptr);
  declarerow<party>("party/rundo", nullptr);
  declarerow<display>("qem/display", nullptr);
  declarerow<game>("qem/game", nullptr);
  declarerow<dossier>("dossier/sample", nullptr);
  declarerow<dossier>("dossier/0", nullptr);
  declarerow<panorama>("dossier/1", nullptr);
}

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

const fuzzplugin plugin = {declare, forget, scenes};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  runscenes(plugin, data, size);
  return 0;
}
