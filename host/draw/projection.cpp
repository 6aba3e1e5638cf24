/*
 * Maps scene points through their world matrix and one orthographic projection to pixels and
 * depth, and bounds boxes on the picture by their projected corners.
 */
#include "draw/projection.h"

#include <algorithm>

namespace {

constexpr float halfwidth = static_cast<float>(framewidth / unitpixels / 2.0);
constexpr float halfheight = static_cast<float>(frameheight / unitpixels / 2.0);

}  // namespace

matrix frameprojection() {
  matrix p;
  p.m[0][0] = 1.0f / halfwidth;
  p.m[1][1] = 1.0f / halfheight;
  // Depth becomes z / 32 + 0.5, so -16 gives 0, the origin 0.5 and 16 gives 1.
  p.m[2][2] = 1.0f / (depthfar - depthnear);
  p.m[3][2] = depthnear / (depthnear - depthfar);
  return p;
}

picturepoint topicture(const vector3& point, const matrix& world) {
  const vector3 clip = transformpoint(point, world * frameprojection());
  // The y term is reversed because pixels count downwards.
  return {(clip.x + 1.0) / 2.0 * framewidth, (1.0 - clip.y) / 2.0 * frameheight, clip.z};
}

picturebox boxonpicture(const matrix& world, const float low[3], const float high[3]) {
  picturebox box;
  for (int corner = 0; corner < 8; ++corner) {
    // Each bit of corner picks low or high on one axis: 5 is high x, low y, high z.
    const vector3 p{corner & 1 ? high[0] : low[0], corner & 2 ? high[1] : low[1],
                    corner & 4 ? high[2] : low[2]};
    const picturepoint at = topicture(p, world);
    // The first corner seeds the bounds; starting from zeros would stretch the box to the
    // picture's top left corner.
    if (corner == 0) {
      box = {at.x, at.y, at.x, at.y};
      continue;
    }
    box.left = std::min(box.left, at.x);
    box.right = std::max(box.right, at.x);
    box.top = std::min(box.top, at.y);
    box.bottom = std::max(box.bottom, at.y);
  }
  return box;
}

picturebox unitboxonpicture(const matrix& world) {
  static constexpr float low[3] = {-1, -1, -1}, high[3] = {1, 1, 1};
  return boxonpicture(world, low, high);
}
