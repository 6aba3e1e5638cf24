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
  p.m[2][2] = 1.0f / (depthfar - depthnear);
  p.m[3][2] = depthnear / (depthnear - depthfar);
  return p;
}

picturepoint topicture(const vector3& point, const matrix& world) {
  const vector3 clip = transformpoint(point, world * frameprojection());
  return {(clip.x + 1.0) / 2.0 * framewidth, (1.0 - clip.y) / 2.0 * frameheight, clip.z};
}

picturebox unitboxonpicture(const matrix& world) {
  picturebox box;
  for (int corner = 0; corner < 8; ++corner) {
    const vector3 p{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f,
                    corner & 4 ? 1.0f : -1.0f};
    const picturepoint at = topicture(p, world);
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
