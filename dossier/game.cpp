#include "dossier/game.h"

#include "common/reschedule.h"
#include "common/trialparts.h"

dxscene* dossiergame::menudots = nullptr;
float dossiergame::lastflip;  // set by the timer's first pass
bool dossiergame::flipstarted = false;

// The option string is not used.
dossiergame::dossiergame(const char*) {
  flipperiod = 15.0f;
  trialtitle(*this);
  primed = 1;
  trialschedule(*this, 0.0);
  trialparts(*this);
  // trialparts fills parts[7] last, so the redirect follows it directly. A host without
  // "qem/donuts" leaves it null, and the scene handles its own keys.
  redirect = sc("qem/donuts", nullptr);
  for (int i = 0; i < 8; ++i) switches[i] = 1;
}

dossiergame::~dossiergame() = default;

int dossiergame::operator()() {
  return reschedule(*this);
}

int dossiergame::_load() {
  menudots = trialmenudots();
  return dxscene::init(device);
}

// The caption line and the title only when the options ask for them.
int dossiergame::_render() {
  return trialrender(*this, menudots, "game", "message", "info");
}

int dossiergame::_restore() {
  return trialrestore(*this, flipperiod, lastflip, flipstarted);
}

// With a redirect, its answer and nothing else: no key of its own, no key line, result
// untouched.
int dossiergame::handle(const char* kind, const char* value) {
  if (redirect) return redirect->handle(kind, value);
  return trialhandle(*this, flipperiod, kind, value);
}
