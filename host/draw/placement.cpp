/*
 * Builds a scene's frame from its scale, turn and translation, replacing values that are not
 * finite before they reach the matrices, and applies such frames to points as row vectors.
 */
#include "draw/placement.h"

#include <cmath>

namespace {

float finite(float value, float neutral) {
  return std::isfinite(value) ? value : neutral;
}

// Turns by angle about the axis, as Direct3D's rotation about an axis does.
matrix turning(float x, float y, float z, float angle) {
  matrix r;
  const float length = std::sqrt(x * x + y * y + z * z);
  // Written as a negation so that a NaN length also gives the identity, as does an axis so long
  // that its squares overflow.
  if (!(length > 0.0f) || !std::isfinite(length) || angle == 0.0f) return r;
  x /= length;
  y /= length;
  z /= length;
  const float c = std::cos(angle), s = std::sin(angle), t = 1.0f - c;
  r.m[0][0] = t * x * x + c;
  r.m[0][1] = t * x * y + s * z;
  r.m[0][2] = t * x * z - s * y;
  r.m[1][0] = t * x * y - s * z;
  r.m[1][1] = t * y * y + c;
  r.m[1][2] = t * y * z + s * x;
  r.m[2][0] = t * x * z + s * y;
  r.m[2][1] = t * y * z - s * x;
  r.m[2][2] = t * z * z + c;
  return r;
}

}  // namespace

matrix operator*(const matrix& a, const matrix& b) {
  matrix product;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a.m[i][k] * b.m[k][j];
      product.m[i][j] = sum;
    }
  return product;
}

// Takes the point's fourth coordinate as 1 and ignores the matrix's last column, so there is no
// perspective divide.
vector3 transformpoint(const vector3& p, const matrix& m) {
  return {p.x * m.m[0][0] + p.y * m.m[1][0] + p.z * m.m[2][0] + m.m[3][0],
          p.x * m.m[0][1] + p.y * m.m[1][1] + p.z * m.m[2][1] + m.m[3][1],
          p.x * m.m[0][2] + p.y * m.m[1][2] + p.z * m.m[2][2] + m.m[3][2]};
}

matrix placement(const float translation[3], const float scale[3], const float turn[4]) {
  matrix scaling;
  for (int i = 0; i < 3; ++i) scaling.m[i][i] = finite(scale[i], 1.0f);
  matrix moving;
  for (int i = 0; i < 3; ++i) moving.m[3][i] = finite(translation[i], 0.0f);
  const matrix turned = turning(finite(turn[0], 0.0f), finite(turn[1], 0.0f), finite(turn[2], 0.0f),
                                finite(turn[3], 0.0f));
  // The order matters: with scale 2 and translation 3, x = 1 goes to 5; moving first would give 8.
  return scaling * turned * moving;
}
