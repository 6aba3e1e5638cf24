// The water of the hall ("qem/water") drawn in its pool's frame, as host/draw/water.h shapes it:
// the translucent pool, the hall's reflection fading down from its far edge, and the waves
// rolling with the clock, all times the scene's tint, unlit.
#pragma once

#include <vector>

#include "platform/d3d9.h"
#include "player/drawing/windows/dressing.h"
#include "player/drawing/windows/vertices.h"

class waterdrawer {
 public:
  // still: the waves stand ("water:off"); reflected: the hall's reflection is on it (not
  // "water:env:off").
  void draw(IDirect3DDevice9* device, const dressing& d, double clock, bool still, bool reflected);

 private:
  std::vector<scenevertex> strip;
};
