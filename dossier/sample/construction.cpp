// The sample dossier's construction: its members, the first part slots, the knot declared in
// the registry and the scheduled text child.
#include <cstdio>

#include "common/reschedule.h"
#include "common/trialparts.h"
#include "dossier/sample/sample.h"
#include "qem/scenes.h"

dxscene* dossiersample::menudots = nullptr;
const char* dossierlabel = "dossier";

// The option string is not used.
dossiersample::dossiersample(const char*) {
  metamark = '-';
  current = nullptr;
  focus = nullptr;
  walker = nullptr;
  lecture = nullptr;
  flipperiod = 15.0f;
  nparts = 12;
  mode = 'n';
  lastkey = 'n';
  historylen = 0;
  history[0] = '\0';

  macros(nullptr);

  duration = 20;
  std::snprintf(title, sizeof title, "scene");
  caption = "sample dossier";

  trialschedule(*this, 0.0);
  std::snprintf(walkdir, sizeof walkdir, "x");
  walking = 0;

  // The knot, declared so that loading finds it again by name.
  auto* knot = new mesh("knot");
  if (knot) knot->propagate("distort=1", -1);
  parts[1] = knot;
  dvscene::declare("dossier/knot", knot, 0);
  if (knot) {
    knot->translation(-3.0f, -2.0f, 0.0f);
    knot->scale(5.0f, 5.0f, 5.0f);
  }

  // The mesh "yt" holds parts[2] until the raven replaces it.
  trialraven(*this);

  auto* nana = new mesh("nana");
  parts[3] = nana;
  if (nana) {
    nana->translation(2.0f, -2.0f, 0.0f);
    nana->scale(1.5f, 1.5f, 1.5f);
    nana->rotation(0.0f, 1.0f, 0.0f, 1.57f);
  }

  parts[4] = sc("qem/morph", nullptr);
  parts[5] = sc("lecture/casus", nullptr);
  parts[11] = nullptr;

  // The text child, scheduled at once. A host without "text/casus" gives no text child.
  if (dxscene* casus = sc("text/casus", nullptr)) lst("text", casus->create(nullptr));
  if (dxscene* text = lst("text", nullptr)) sim->schedule(text, 0.0);

  for (int i = 0; i <= 10; ++i) switches[i] = 1;
}

dossiersample::~dossiersample() = default;

int dossiersample::operator()() {
  return reschedule(*this);
}
