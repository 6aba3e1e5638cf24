// The entry of qem-dossier and its registration table, one row after another.
#include "dossier/load_dossier.h"

#include "common/frame.h"
#include "common/trial.h"
#include "dossier/game.h"
#include "dossier/layout.h"
#include "dossier/morph.h"
#include "dossier/sample/sample.h"
#include "platform/winapi.h"
#include "qem/scenes.h"

// Each row constructs its prototype on the spot, so row order is also construction order.
// Constructors such as dossiergame's look up host scenes as they run and find only what is
// registered by then.
void dossiertable() {
  declarerow<dossiertry>("dossier/try", nullptr);
  declarerow<dossiersample>("dossier/sample", nullptr);
  declarerow<dossiermorph>("dossier/morph", nullptr);
  declarerow<layoutscene>("scene/x", nullptr);
  declarerow<dossiergame>("dossier/game", nullptr);
  declarerow<dossier>("dossier", nullptr);
  declarerow<party>("party/rundo", nullptr);
  declarerow<display>("qem/display", nullptr);
  declarerow<game>("qem/game", nullptr);
  // A second declaration under this name, after the dossiersample one above; both prototypes are
  // built.
  declarerow<dossier>("dossier/sample", nullptr);
  declarerow<dossier>("dossier/0", nullptr);
  declarerow<panorama>("dossier/1", nullptr);
}

// The run-once guard lies in loadentry, so a repeated load still returns 1. Calling dossiertable
// directly bypasses it and declares every row again.
extern "C" QEM_EXPORT int load_dossier() {
  return loadentry("dossier", dossiertable);
}
