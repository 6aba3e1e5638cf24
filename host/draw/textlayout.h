// Text on the picture: the fonts of the text scenes and where each glyph of a line stands,
// for the SVG sketch and for text drawn from a glyph texture alike.
//
// The fonts are monospaced: every byte of a line takes one cell of the font's advance by its
// height in pixels, the first at the line's x and y (the top of the line), the next one
// advance to the right, and the baseline stands ascent below the top. The large and plain
// advances are the steps by which the field tests space the copies of their scrolling lines
// (23 and 16 pixels a character), so that the copies follow each other without a gap.
//
// The glyph texture of a font is a grid of 16 by 16 cells, byte b in column b % 16 and row
// b / 16, each cell the font's advance wide and its height high, in a texture of the next
// powers of two; glyphtexture() gives the size and glyphcell() a byte's texture coordinates.
#pragma once

#include <cstddef>
#include <string_view>

struct font {
  const char* name;  // the text scene ("small", "plain", "large"), "label", "caption", "scene"
  int pixels;        // the height of a line
  int advance;       // the width of one glyph
  int ascent;        // from the top of a line down to its baseline
};

// The font of a line drawn on the text scene on: "small" 16, "plain" 24 and "large" 36
// pixels high; a line drawn on a scene of its own (the sample's status line) is a label, 20.
const font& fontof(std::string_view on);
// The font of the captions (display), 32 pixels high.
const font& captionfont();
// The font of the labels that name the scenes on the picture, 12 pixels high.
const font& scenelabelfont();

struct glyphbox {
  int x = 0, y = 0;  // the top left corner on the picture
  int width = 0, height = 0;
};

// The cell of the index-th byte of a line whose top left corner is (x, y).
glyphbox glyphat(const font& f, int x, int y, std::size_t index);
// The width of a line of length bytes.
int linewidth(const font& f, std::size_t length);

// Captions stand centred at the top of the picture, one under the other: the top left
// corner of the index-th caption of the frame, of length bytes.
glyphbox captionat(std::size_t index, std::size_t length);

struct texturesize {
  int width = 0, height = 0;
};
struct texturecell {
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // left, top, right, bottom, from 0 to 1
};

texturesize glyphtexture(const font& f);
texturecell glyphcell(const font& f, unsigned char byte);
