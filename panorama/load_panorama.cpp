// The entry of qem-panorama: its registration table, one row after another.
#include "panorama/load_panorama.h"

#include "common/frame.h"
#include "common/trial.h"
#include "platform/winapi.h"

extern "C" QEM_EXPORT int load_panorama() {
  return loadentry("panorama", [] { declarerow<dossiertry>("panorama/try", nullptr); });
}
