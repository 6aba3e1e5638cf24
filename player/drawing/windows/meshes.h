// A host mesh drawn in its frame, a scene's or the world's walker alike: the shape of its name
// (host/draw/shapes.h), moved towards a sphere when its look morphs and wobbling with the clock
// when it is distorted, each vertex in the look's colour (painted by position, normal or label
// where the look says so) times the tint, lit by the frame's light, with the look's glow, its
// texture bound and, for a wireframe look, only its triangles' edges.
#pragma once

#include <string_view>
#include <vector>

#include "draw/shapes.h"
#include "platform/d3d9.h"
#include "player/drawing/windows/dressing.h"
#include "player/drawing/windows/vertices.h"

// How a mesh's shape is moved: the factor that moves a morphing look (standing.h), and the
// frame's clock while it is distorted.
struct meshmotion {
  float effectfactor = 1.0f;
  bool distort = false;
  double clock = 0.0;
};

class meshdrawer {
 public:
  void draw(IDirect3DDevice9* device, const dressing& d, std::string_view mesh,
            const meshmotion& motion = {});

 private:
  std::vector<scenevertex> vertices;  // kept between draws, so that a frame allocates nothing
};
