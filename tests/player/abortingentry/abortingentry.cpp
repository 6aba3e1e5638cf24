// A stand-in for qem-dossier.so whose entry declares a scene and then aborts, as a plug-in
// that fails in its entry does: the player's test of what a crash leaves.
#include <cstdlib>

#include "lumo/dvscene.h"
#include "platform/api.h"

extern "C" QEM_EXPORT int load_dossier() {
  dvscene::declare("crash/declared", nullptr, 0);
  std::abort();
}
