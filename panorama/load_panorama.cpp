// The entry of qem-panorama and its registration table, one row after another.
#include "panorama/load_panorama.h"

#include "common/frame.h"
#include "common/trial.h"
#include "panorama/cameratest.h"
#include "panorama/panoramatest.h"
#include "platform/winapi.h"

void panoramatable() {
  declarerow<dossiertry>("panorama/try", nullptr);
  declarerow<panoramatest>("panorama/0", "type=0");
  declarerow<cameratest>("panorama/1", "type=1");
}

extern "C" QEM_EXPORT int load_panorama() {
  return loadentry("panorama", panoramatable);
}
