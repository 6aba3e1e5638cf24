// The host's shapes: a triangle mesh for each mesh name that the plug-ins ask for, made by
// the host itself (the plug-ins name meshes, they never bring any).
//
// Every shape is a closed surface that stands within the unit box (-1 to 1 on each axis)
// of its scene's frame, which its scene's placement puts on the picture (placement.h,
// projection.h). Most fill the box; the knot and nana, which the plug-ins scale up by 5 and
// by 1.5, are smaller (0.2 and 0.5 from the centre), so that they stay on the picture where
// the plug-ins put them. Vertices have unit normals facing out and texture coordinates; triangles
// are three indices each, clockwise seen from outside (Direct3D's front faces under its
// default culling), and the indices fit 16 bits (D3DFMT_INDEX16). The shapes:
//   "knot"    a (2,3) torus knot lying in the picture's plane, 0.2 from its centre;
//   "sphere"  a sphere of radius 1;
//   "cube"    a cube of 12 triangles;
//   "acube"   the morph's cube, each face a grid so that the morph can bend it;
//   "plane"   a thin square slab facing the viewer (the morph's backdrop);
//   "raven"   a bird: a spindle body along x, wings and a tail;
//   "poser"   a standing figure: body, head and arms;
//   "nana"    a round figure: a broad body and a small head, 0.5 from its centre;
//   "yt"      a torus in the picture's plane.
// Any other name gets the neutral shape, an octahedron, so that an unknown mesh still shows.
//
// Shapes are built once, on first use, and kept for the life of the process; use them from
// one thread (the one that draws).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct vertex {
  float position[3];
  float normal[3];
  float uv[2];  // texture coordinates, 0 to 1
};

struct shape {
  std::string name;  // the mesh name, "" for the neutral shape
  std::vector<vertex> vertices;
  std::vector<std::uint16_t> indices;             // three a triangle
  float low[3] = {0, 0, 0}, high[3] = {0, 0, 0};  // the least and greatest coordinates
};

// The shape for a mesh name; the neutral shape for any name not listed above.
const shape& shapeof(std::string_view mesh);
const shape& neutralshape();
// The names listed above, in that order.
std::span<const char* const> shapenames();

// The shape moved towards the unit sphere by amount (0: as it is, 1: every vertex on the
// sphere in its own direction from the centre), its normals turned with it: what a morphing
// look draws (looks.h, morphamount). The triangles stay as they are.
shape morphed(const shape& s, float amount);
// The shape wobbling with the clock, as a scene whose "distort" option is on shows it: each
// vertex drawn towards the centre of the shape's box by up to distortdepth of its distance, by
// two waves that run up across the shape once a second, so that it stays within its box. The
// normals and the triangles stay as they are.
constexpr float distortdepth = 0.18f;
shape distorted(const shape& s, double clock);
