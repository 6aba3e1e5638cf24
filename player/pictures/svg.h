// The snapshot: the picture of a frame as an SVG image of 1024 by 768 pixels, the frame's
// own size, a sketch of what the drawn frame shows, placed by the same rules.
//
// - Each scene that has a shape of its own is the outlined rectangle that it covers on the
//   picture: a mesh the box of its shape (host/draw/shapes.h), a panel of the host's content
//   or an image its unit box (-1 to 1 on each axis), where its frame puts it. Its frame is
//   its placement nested in the placements of the scenes it is drawn inside, projected as
//   the drawn frame projects it (host/draw/projection.h: the centre is the origin, y points
//   up, 128 pixels a unit, no perspective), so that a panel of scale 1 standing alone covers
//   a square of 256 pixels in the middle and a turned scene the bounds of its turned box. It
//   is labelled with its label, the effect and texture it is drawn with and its slide number
//   (when not 0), in the colour of its look (host/draw/looks.h) and tint; a wireframe look is
//   dashed. Labels of rectangles at the same place stand one under another. Scenes that only
//   compose others (the plug-ins' own, shaders) have no rectangle.
// - Text lines stand at their x and y (the top of the line), in their colour, in the
//   monospaced font of their text scene (host/draw/textlayout.h): small 16, plain 24, large
//   36, and 20 for a line drawn on a scene of its own; the baseline stands the font's ascent
//   below the top and each line is as wide as its glyphs.
// - Captions are centred at the top, one under the other, as the text layout places them.
// - The textures bound during the frame (stage:label) are listed at the bottom.
//
// Texts are 8-bit: each byte is the character of the same number (read as Latin-1, as in
// the trace), written as a character reference when it is not ASCII; control bytes, which
// XML cannot hold, are shown as their control pictures (U+2400 and up).
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "draw/projection.h"
#include "player/observers/framemodel.h"

// The text as XML character data or attribute value.
std::string xmltext(std::string_view bytes);

// A picture's path (as the catalogue writes it, UTF-8) as the link of an image: each byte
// but letters, digits, "-._~" and '/' written %HH, so that a name with blanks or beyond ASCII
// leads to its file and nothing in it needs XML's escapes.
std::string hrefof(std::string_view path);

void writesvg(std::ostream& out, const frameview& view);
// Writes the snapshot to path, beside it first and then into place (player/files/output.h), so
// that a snapshot that stood there stays whole until the new one is; false when the file
// cannot be written.
bool writesvgfile(const std::string& path, const frameview& view);
