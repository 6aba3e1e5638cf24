// The game scene: the trial scene's parts, turning knot, flip timer and keys, with every part
// switched on, events handed to the host's "qem/donuts" when it has one, and the caption line
// and title drawn only when the options "message" and "info" ask for them.
#pragma once

#include "qem/dxscene.h"

class dossiergame : public dxscene {
 public:
  explicit dossiergame(const char* options);
  ~dossiergame() override;
  int operator()() override;
  int _load() override;
  int _render() override;
  int _restore() override;
  int handle(const char* kind, const char* value) override;

  float flipperiod;

  // Shared by every game scene of this plug-in, and by no trial scene.
  static dxscene* menudots;
  static float lastflip;
  static bool flipstarted;  // whether lastflip has been set
};
