// The morph scene: a plane, two small spheres and a cube under a morphing effect whose factor
// swings back and forth; the active capture source as its texture, a caption with the
// selection, Control keys that show and hide the shapes, and an optional text scene beside
// it. Once it fires in the simulation it keeps rescheduling itself with a new selection.
#pragma once

#include "qem/dxscene.h"

class dossiermorph : public dxscene {
 public:
  explicit dossiermorph(const char* options);
  ~dossiermorph() override;
  int operator()() override;
  int _load() override;
  int _render() override;
  int _restore() override;
  dxscene* create(const char* options) override;
  int handle(const char* kind, const char* value) override;

  // Shared by every morph scene of this plug-in; set by every _load.
  static dxscene* menudots;
};
