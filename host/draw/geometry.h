// The builders that the host's shapes are made of. Internal to host/draw, and kept in a
// namespace of their own so that their short names stay out of the player's way.
//
// Each builder gives vertices with unit normals facing out; triangles are added through
// addtriangle, which winds each one clockwise seen from the side its vertex normals face
// and leaves out triangles with two corners at one place (at a pole).
#pragma once

#include <functional>

#include "draw/placement.h"
#include "draw/shapes.h"

namespace geometry {

void addtriangle(shape& s, int a, int b, int c);

// A box of half sizes x, y and z about the origin, each face a grid of divisions by
// divisions squares with the face's normal.
shape box(float x, float y, float z, int divisions);

// A surface of revolution about the y axis. The profile runs from the bottom pole to the
// top pole (radius 0 at both ends); each point has its radius and height and the radius and
// height parts of its normal.
struct profilepoint {
  float radius, height;
  float normalradius, normalheight;
};
shape lathe(const std::vector<profilepoint>& profile, int segments);
// A sphere of radius 1 made by lathe.
shape sphere(int rows, int segments);

// A tube of the radius about a closed curve, given for t from 0 to 1 (the curve at 1 is the
// curve at 0), with rings along the curve and sides around it.
shape tube(const std::function<vector3(double)>& curve, float radius, int rings, int sides);

// The shape placed in a frame (placement.h): scaled, turned and moved, its normals turned
// with it (scales must be positive).
shape placed(shape s, const float translation[3], const float scale[3], const float turn[4]);
// Adds the triangles and vertices of part to whole.
void append(shape& whole, const shape& part);

}  // namespace geometry
