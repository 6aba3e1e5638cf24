// The snapshot: the picture of a frame as an SVG image of 1024 by 768 pixels, the frame's
// own size.
//
// - Text lines stand at their x and y (the top of the line; the baseline one font size
//   lower), in their colour, at the size of their text scene: small 16, plain 24, large 36,
//   and 20 for a line drawn on a scene of its own.
// - Captions are centred at the top, one under the other.
// - Each scene drawn is an outlined square with its label, effect and texture option,
//   placed by its own translation and scale (not its parent's): the frame's centre is the
//   origin, y points up, one unit is 128 pixels (so x runs from -4 to 4 and y from -3 to 3),
//   and a scene of scale 1 covers -1 to 1, a square of 256 pixels. Depth and rotation are
//   left out.
// - The textures bound during the frame (stage:label) are listed at the bottom.
//
// Texts are 8-bit: each byte is the character of the same number (read as Latin-1, as in
// the trace), written as a character reference when it is not ASCII; control bytes, which
// XML cannot hold, are shown as their control pictures (U+2400 and up).
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "player/observers/picture.h"

constexpr int framewidth = 1024;
constexpr int frameheight = 768;
constexpr double unitpixels = 128.0;

// The text as XML character data or attribute value.
std::string xmltext(std::string_view bytes);

void writesvg(std::ostream& out, const frameview& view);
// Writes the snapshot to path; false when the file cannot be written.
bool writesvgfile(const std::string& path, const frameview& view);
