// The layout scene: copies of one prototype scene (an image by default) as panels side by
// side, in a three-panel and a four-panel layout. Every panel's scale, position and effect is
// an option of this scene, read back on every frame for the panels of the selected layout.
#pragma once

#include "qem/dxscene.h"

class layoutscene : public dxscene {
 public:
  explicit layoutscene(const char* options);
  ~layoutscene() override;
  int _load() override;
  int _render() override;
  dxscene* create(const char* options) override;

  // Includes the panels whose key starts with the selected layout's digit and excludes every
  // other keyed child.
  void arrange();
};
