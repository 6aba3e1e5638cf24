// The looks of the effects: what a scene drawn under an effect looks like, and the frame's
// light.
//
// An effect is the text of a scene's "fx" (or "effect") option, or of its "src" option
// ("fx=blue" gives the effect "blue", "src=morph-color" the effect "morph-color"). Each effect
// the plug-ins name has a look of its own, and every look differs from every other in at
// least one of its fields. A scene without an effect, and an effect not in the table (an
// unset alias such as the byte 0xEB and "ffect", a text typed at the console), get the neutral
// look.
//
// The drawn frame gives a shape the look's colour as its material (diffuse and ambient),
// which also tints a bound texture, and its glow as the emissive colour; paint says whether
// the colour comes from the material or from each vertex (paintedcolour); wireframe draws
// the triangles' edges only; morph moves the shape towards a sphere by the amount that the
// scene's factor gives (morphamount, and morphed in shapes.h). The scene's own colour
// (alpha, red, green and blue, nested like its placement) multiplies all of it.
#pragma once

#include <span>
#include <string_view>

enum class paint {
  material,   // the look's colour
  normals,    // each vertex the colour of its normal: (n + 1) / 2
  positions,  // each vertex the colour of its place in the unit box: (p + 1) / 2
  height,     // from the look's colour at the bottom (y -1) to its complement at the top
  identity,   // the whole scene one colour, made from its label (identitycolour)
};

struct look {
  const char* effect;  // the effect's name; "" for the neutral look
  float colour[3];     // red, green, blue from 0 to 1
  float glow[3];
  paint painted;
  bool wireframe;
  bool morph;
};

// The look of an effect; the neutral look for any effect not in the table.
const look& lookof(std::string_view effect);
const look& neutrallook();
// The table, in a fixed order.
std::span<const look> looks();

// The colour of a vertex of a scene drawn under l: position and normal in the scene's
// frame, label the scene's label. Red, green and blue from 0 to 1.
struct colour3 {
  float red = 0, green = 0, blue = 0;
};
colour3 paintedcolour(const look& l, const float position[3], const float normal[3],
                      std::string_view label);
// A colour of its own for each label, the same every run.
colour3 identitycolour(std::string_view label);

// How far a morphing look moves its shape, from 0 (the shape as made) to 1 (a sphere): the
// scene's factor over 2, kept within 0 and 1.
float morphamount(float factor);

// The frame's one directional light, in the left-handed frame of placement.h: it comes from
// the upper left, in front of the picture.
struct light {
  float direction[3];  // the way the light travels, of unit length
  float colour[3];
  float ambient[3];
};
const light& framelight();
