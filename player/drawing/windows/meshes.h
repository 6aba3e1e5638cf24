// A host mesh drawn in its scene's frame: the shape of its name (host/draw/shapes.h), moved
// towards a sphere when its look morphs, each vertex in the look's colour (painted by
// position, normal or label where the look says so) times the scene's tint, lit by the
// frame's light, with the look's glow, its texture bound and, for a wireframe look, only
// its triangles' edges.
#pragma once

#include <vector>

#include "platform/d3d9.h"
#include "player/drawing/windows/vertices.h"
#include "player/observers/framemodel.h"

class meshdrawer {
 public:
  void draw(IDirect3DDevice9* device, const drawnscene& s);

 private:
  std::vector<scenevertex> vertices;  // kept between draws, so that a frame allocates nothing
};
