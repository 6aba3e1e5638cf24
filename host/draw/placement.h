// Where a scene stands: its own placement (translation, scale, rotation) as a matrix, and
// the frame of a scene drawn inside another, which stands in its parent's frame.
//
// Matrices are laid out as Direct3D's: four rows of four floats, applied to row vectors (a
// point p goes to p·M), so that one can be handed to SetTransform as it is. Frames are
// left-handed: x to the right, y up, z into the picture.
#pragma once

struct vector3 {
  float x = 0, y = 0, z = 0;
};

// The identity unless set otherwise.
struct matrix {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};

// a, then b: p·(a·b) = (p·a)·b.
matrix operator*(const matrix& a, const matrix& b);
vector3 transformpoint(const vector3& p, const matrix& m);

// A scene's own placement, the matrix that takes its frame into its parent's: first scaled by
// scale, then turned, then moved by translation. The turn is turn[3] radians about the axis
// (turn[0], turn[1], turn[2]), which need not be of unit length, by the left-hand rule, as
// Direct3D turns about an axis: a quarter turn about y takes the x axis onto -z (towards the
// viewer). A zero axis turns nothing. A value that is not finite counts as the neutral one
// (0 for translation and turn, 1 for scale), so that a bad option cannot spoil a frame.
matrix placement(const float translation[3], const float scale[3], const float turn[4]);

// The frame of a scene whose own placement is own, drawn inside a scene whose frame is
// parent: own, then parent.
inline matrix nested(const matrix& own, const matrix& parent) {
  return own * parent;
}
