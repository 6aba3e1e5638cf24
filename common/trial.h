// The trial scene: three meshes (two under effects), the host's morph, casus text and trio;
// a turning knot, a few keys and a flip timer.
#pragma once

#include "qem/dxscene.h"

class dossiertry : public dxscene {
 public:
  explicit dossiertry(const char* options);
  ~dossiertry() override;
  int operator()() override;
  int _load() override;
  int _render() override;
  int _restore() override;
  int handle(const char* kind, const char* value) override;

  float flipperiod;

  // Shared by every trial scene of this plug-in.
  static dxscene* menudots;
  static float lastflip;
  static bool flipstarted;  // whether lastflip has been set
};
