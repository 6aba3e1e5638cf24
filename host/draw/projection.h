// The picture: how a scene's frame is projected onto the frame of 1024 by 768 pixels.
//
// The view looks along +z without perspective (an orthographic projection): the picture's
// centre is the origin, one scene unit is 128 pixels, x runs from -4 (left edge) to 4 and y
// from 3 (top edge) to -3, and depth from -16 (nearest) to 16 (farthest) is kept for hiding;
// what lies outside that depth is clipped. Without perspective a scene stands at the same
// place on the picture whatever its depth, so the SVG sketch and the drawn frame agree on
// where things stand.
//
// The drawn frame sets the world transform of each scene to its frame (placement.h), the
// view transform to the identity and the projection to frameprojection(), with a viewport
// of the whole frame and depths 0 to 1; topicture() gives the same place for a point. (The
// SVG's pixel 0 is the left edge of the first pixel, Direct3D 9's the centre of it: the half
// pixel between them is left alone.)
#pragma once

#include "draw/placement.h"

constexpr int framewidth = 1024;
constexpr int frameheight = 768;
constexpr double unitpixels = 128.0;
constexpr float depthnear = -16.0f;
constexpr float depthfar = 16.0f;

// The projection matrix: x from -4 to 4 and y from -3 to 3 to -1 to 1, depth from depthnear
// to depthfar to 0 to 1 (as Direct3D's left-handed off-centre orthographic projection).
matrix frameprojection();

struct picturepoint {
  double x = 0, y = 0;  // pixels from the picture's top left corner, y down
  double depth = 0;     // 0 at depthnear, 1 at depthfar
};

// Where a point of a scene's frame (world: the scene's frame, from nested placements) stands
// on the picture.
picturepoint topicture(const vector3& point, const matrix& world);

struct picturebox {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// The rectangle of the picture that a box of the scene's frame (from low to high on each
// axis) covers: the bounds of its eight corners on the picture.
picturebox boxonpicture(const matrix& world, const float low[3], const float high[3]);
// The same for the scene's unit box, -1 to 1 on each axis, where its panel or shape stands.
picturebox unitboxonpicture(const matrix& world);
