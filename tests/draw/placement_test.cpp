// Placement and projection: a scene's own placement scales, then turns, then moves; a scene
// drawn inside another stands in its parent's frame; the picture shows x from -4 to 4 and y
// from 3 to -3 at 128 pixels a unit.
#include "draw/placement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "draw/projection.h"
#include "matrixcheck.h"

namespace {

constexpr float quarter = 1.57079633f;

void expectnear(const vector3& got, const vector3& expected) {
  EXPECT_NEAR(got.x, expected.x, 1e-5f);
  EXPECT_NEAR(got.y, expected.y, 1e-5f);
  EXPECT_NEAR(got.z, expected.z, 1e-5f);
}

matrix turnedby(float x, float y, float z, float angle) {
  const float none[3] = {0, 0, 0}, one[3] = {1, 1, 1}, turn[4] = {x, y, z, angle};
  return placement(none, one, turn);
}

struct turncase {
  float axis[3];
  float angle;
  vector3 from, to;
};

class turns : public ::testing::TestWithParam<turncase> {};

TEST_P(turns, bythelefthandruleasdirect3d) {
  const turncase& c = GetParam();
  expectnear(transformpoint(c.from, turnedby(c.axis[0], c.axis[1], c.axis[2], c.angle)), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    cases, turns,
    ::testing::Values(turncase{{0, 1, 0}, quarter, {1, 0, 0}, {0, 0, -1}},
                      turncase{{0, 1, 0}, -quarter, {1, 0, 0}, {0, 0, 1}},
                      turncase{{1, 0, 0}, quarter, {0, 1, 0}, {0, 0, 1}},
                      turncase{{0, 0, 1}, quarter, {1, 0, 0}, {0, 1, 0}},
                      turncase{{0, 0, -1}, quarter, {1, 0, 0}, {0, -1, 0}},
                      turncase{{0, 2, 0}, quarter, {1, 0, 0}, {0, 0, -1}},  // any axis length
                      turncase{{0, 0, 0}, quarter, {1, 2, 3}, {1, 2, 3}},   // no axis
                      turncase{{1, 1, 1}, 2.0943951f, {1, 0, 0}, {0, 1, 0}}));

// A turn as a whole matrix: its rows are where the x, y and z axes go; the fourth row and
// column stay those of the identity.
struct wholeturn {
  float turn[4];
  float x[3], y[3], z[3];
};

class wholeturns : public ::testing::TestWithParam<wholeturn> {};

TEST_P(wholeturns, takeeachaxiswhereitgoes) {
  const wholeturn& c = GetParam();
  const float none[3] = {0, 0, 0}, one[3] = {1, 1, 1};
  const float expected[4][4] = {{c.x[0], c.x[1], c.x[2], 0},
                                {c.y[0], c.y[1], c.y[2], 0},
                                {c.z[0], c.z[1], c.z[2], 0},
                                {0, 0, 0, 1}};
  expectmatrix(placement(none, one, c.turn), expected);
}

constexpr float cos1 = 0.540302306f, sin1 = 0.841470985f;
constexpr float notfinite = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    cases, wholeturns,
    ::testing::Values(wholeturn{{0, 1, 0, quarter}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
                      wholeturn{{1, 0, 0, quarter}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
                      wholeturn{{0, 0, 1, 1}, {cos1, sin1, 0}, {-sin1, cos1, 0}, {0, 0, 1}},
                      wholeturn{{0, 0, 2, -1}, {cos1, -sin1, 0}, {sin1, cos1, 0}, {0, 0, 1}},
                      wholeturn{{1, 1, 1, 2.0943951f}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
                      // An axis's component that is not finite counts as 0, the angle still turns.
                      wholeturn{{notfinite, 0, 1, quarter}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
                      wholeturn{{1, notfinite, 0, quarter}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
                      wholeturn{{0, 1, notfinite, quarter}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}}));

TEST(placement, isthewholematrixofscalingturningandmoving) {
  const float place[3] = {1, 2, 3}, size[3] = {2, 3, 4}, turn[4] = {0, 1, 0, quarter};
  const float expected[4][4] = {{0, 0, -2, 0}, {0, 3, 0, 0}, {4, 0, 0, 0}, {1, 2, 3, 1}};
  expectmatrix(placement(place, size, turn), expected);
}

TEST(placement, multipliesallfourrowsandcolumns) {
  matrix a, b;
  const float left[4][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
  const float right[4][4] = {{2, 0, 0, 1}, {0, 3, 0, 2}, {0, 0, 4, 3}, {1, 1, 1, 1}};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      a.m[i][j] = left[i][j];
      b.m[i][j] = right[i][j];
    }
  const float product[4][4] = {
      {6, 10, 16, 18}, {18, 26, 36, 46}, {30, 42, 56, 74}, {42, 58, 76, 102}};
  expectmatrix(a * b, product);
}

TEST(placement, scalesthenturnsthenmoves) {
  const float place[3] = {3, 0, 0}, size[3] = {2, 1, 1}, turn[4] = {0, 1, 0, quarter};
  const matrix m = placement(place, size, turn);
  expectnear(transformpoint({1, 0, 0}, m), {3, 0, -2});
  expectnear(transformpoint({0, 1, 0}, m), {3, 1, 0});
  expectnear(transformpoint({0, 0, 0}, m), {3, 0, 0});
}

TEST(placement, takesvaluesthatarenotfiniteastheneutralones) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float place[3] = {nan, 1, 0}, size[3] = {inf, 2, 1}, turn[4] = {0, nan, 1, inf};
  expectnear(transformpoint({1, 1, 1}, placement(place, size, turn)), {1, 3, 1});
}

TEST(placement, achildstandsinitsparentsframe) {
  // The trial's knot: a mesh inside a shader placed at (-3, -2, 0), scaled by 5.
  const float at[3] = {-3, -2, 0}, five[3] = {5, 5, 5}, still[4] = {0, 0, 0, 0};
  const matrix shader = placement(at, five, still);
  const float own[3] = {0.2f, 0, 0}, one[3] = {1, 1, 1}, turn[4] = {0, 0, 1, quarter};
  const matrix knot = nested(placement(own, one, turn), shader);
  expectnear(transformpoint({0, 0, 0}, knot), {-2, -2, 0});  // 0.2 of the shader's units
  expectnear(transformpoint({1, 0, 0}, knot), {-2, 3, 0});   // turned in the shader's frame
}

TEST(projection, showsfourunitseachsideandthreeupanddown) {
  const matrix still;
  struct spot {
    vector3 point;
    double x, y;
  };
  for (const spot& s :
       {spot{{0, 0, 0}, 512, 384}, spot{{1, 0, 0}, 640, 384}, spot{{0, 1, 0}, 512, 256},
        spot{{-4, 3, 0}, 0, 0}, spot{{4, -3, 5}, 1024, 768}}) {
    picturepoint at = topicture(s.point, still);
    EXPECT_NEAR(at.x, s.x, 1e-3) << s.point.x << "," << s.point.y;
    EXPECT_NEAR(at.y, s.y, 1e-3) << s.point.x << "," << s.point.y;
  }
  // Fine offsets are kept to the last digits: a thousandth of a unit is 0.128 pixel.
  const picturepoint fine = topicture({0.001f, -0.001f, 0}, still);
  EXPECT_NEAR(fine.x, 512.128, 1e-6);
  EXPECT_NEAR(fine.y, 384.128, 1e-6);
  EXPECT_NEAR(topicture({0, 0, depthnear}, still).depth, 0.0, 1e-6);
  EXPECT_NEAR(topicture({0, 0, 0}, still).depth, 0.5, 1e-6);
  EXPECT_NEAR(topicture({0, 0, depthfar}, still).depth, 1.0, 1e-6);
  EXPECT_LT(topicture({3, 0, -2}, still).depth, topicture({3, 0, -1.9f}, still).depth);
}

void expectbox(const picturebox& got, const picturebox& expected) {
  EXPECT_NEAR(got.left, expected.left, 1e-3);
  EXPECT_NEAR(got.top, expected.top, 1e-3);
  EXPECT_NEAR(got.right, expected.right, 1e-3);
  EXPECT_NEAR(got.bottom, expected.bottom, 1e-3);
}

TEST(projection, givestherectangleascenesunitboxcovers) {
  const float at[3] = {-0.5f, 1.4f, -0.8f}, size[3] = {0.4f, 0.4f, 0.4f}, still[4] = {};
  expectbox(unitboxonpicture(placement(at, size, still)),  // a layout panel
            {448 - 51.2, 204.8 - 51.2, 448 + 51.2, 204.8 + 51.2});
  // Turned an eighth about z, the box's corners reach out by the square root of two.
  const picturebox box = unitboxonpicture(turnedby(0, 0, 1, quarter / 2));
  EXPECT_NEAR(box.right - box.left, 2 * std::sqrt(2.0) * 128, 1e-2);
  EXPECT_NEAR(box.bottom - box.top, 2 * std::sqrt(2.0) * 128, 1e-2);
  EXPECT_NEAR(box.left + box.right, 1024, 1e-2);
}

TEST(projection, boundsallthecornersofabox) {
  // A sheared frame, under which a box's first corner (low on each axis) alone stands
  // leftmost and its last (high on each) alone rightmost: x takes the sum of the three axes,
  // y the first less the second, so that the top and bottom come from other corners.
  matrix shear;
  shear.m[0][1] = 1;
  shear.m[1][0] = 1;
  shear.m[1][1] = -1;
  shear.m[2][0] = 1;
  expectbox(unitboxonpicture(shear), {512 - 3 * 128, 384 - 2 * 128, 512 + 3 * 128, 384 + 2 * 128});
  const float low[3] = {-1, -0.5f, -0.25f}, high[3] = {0.5f, 1, 2};
  expectbox(boxonpicture(shear, low, high),
            {512 - 1.75 * 128, 384 - 1 * 128, 512 + 3.5 * 128, 384 + 2 * 128});
}

}  // namespace
