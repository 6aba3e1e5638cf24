// Fuzz target: the panorama plug-in's scenes under the host's inputs, on the full host, on part
// of it and on the empty host (fuzz/scenedriver.h describes the input).
#include "common/trial.h"
#include "fuzz/scenedriver.h"
#include "panorama/cameratest.h"
#include "panorama/load_panorama.h"
#include "panorama/panoramatest.h"

namespace {

void forget() {
  dossiertry::menudots = nullptr;
  dossiertry::lastflip = 0.0f;
  dossiertry::flipstarted = false;
}

const char* const scenes[] = {"panorama/0", "panorama/1", "panorama/try"};

const fuzzplugin plugin = {panoramatable, forget, scenes};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  runscenes(plugin, data, size);
  return 0;
}
