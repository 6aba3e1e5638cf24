/*
 * Binds the shared trial steps to one scene class. The constructor builds and schedules the scene,
 * _load fetches the menu dots that _render uses, and _restore and handle share flipperiod, which
 * the keys change and the timer reads.
 */
#include "common/trial.h"

#include "common/reschedule.h"
#include "common/trialparts.h"

dxscene* dossiertry::menudots = nullptr;
float dossiertry::lastflip;  // set by the timer's first pass
bool dossiertry::flipstarted = false;

// The option string is not used.
dossiertry::dossiertry(const char*) {
  // Holds until the first Control + "a"; from then on trialhandle alternates between 7.0 and 12.0.
  flipperiod = 15.0f;
  trialtitle(*this);
  trialschedule(*this, 0.0);
  trialparts(*this);
  // Part 4 starts off and part 5 on, the state from which Control + "a" first switches to part 4.
  const int on[8] = {1, 1, 1, 1, 0, 1, 1, 1};
  for (int i = 0; i < 8; ++i) switches[i] = on[i];
}

dossiertry::~dossiertry() = default;

int dossiertry::operator()() {
  return reschedule(*this);
}

int dossiertry::_load() {
  menudots = trialmenudots();
  return dxscene::init(device);
}

int dossiertry::_render() {
  // The null option names make the caption line and the title unconditional.
  return trialrender(*this, menudots, "pelundrix", nullptr, nullptr);
}

int dossiertry::_restore() {
  return trialrestore(*this, flipperiod, lastflip, flipstarted);
}

int dossiertry::handle(const char* kind, const char* value) {
  return trialhandle(*this, flipperiod, kind, value);
}
