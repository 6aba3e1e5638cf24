/*
 * Holds the font table and works out where glyphs and captions stand and which part of a glyph
 * texture a byte shows. Places on the picture and cells in the texture both come from the font's
 * advance and height, so the two keep the same size in pixels.
 */
#include "draw/textlayout.h"

#include "draw/projection.h"

namespace {

// The text scenes' fonts; a line on any other scene is drawn in the last row's.
constexpr font fonts[] = {
    {"small", 16, 10, 13}, {"plain", 24, 16, 19}, {"large", 36, 23, 29}, {"label", 20, 12, 16}};
constexpr font caption{"caption", 32, 20, 26};
constexpr font scenelabel{"scene", 12, 7, 10};
constexpr int captiontop = 16;
constexpr int captionstep = 40;  // a caption's height and the gap under it
constexpr int cells = 16;        // a glyph texture's columns and rows

// The least power of two that is not below size: 256 stays 256, and 368 gives 512.
int powerabove(int size) {
  int power = 1;
  while (power < size) power *= 2;
  return power;
}

}  // namespace

const font& fontof(std::string_view on) {
  // The search ends at "label" whatever is asked for, so that row must stay in the table, and
  // last; rows after it would never be found.
  const font* f = fonts;
  while (f->name != std::string_view("label") && on != f->name) ++f;
  return *f;
}

const font& captionfont() {
  return caption;
}

const font& scenelabelfont() {
  return scenelabel;
}

glyphbox glyphat(const font& f, int x, int y, std::size_t index) {
  return {x + static_cast<int>(index) * f.advance, y, f.advance, f.pixels};
}

int linewidth(const font& f, std::size_t length) {
  return static_cast<int>(length) * f.advance;
}

glyphbox captionat(std::size_t index, std::size_t length) {
  const int width = linewidth(caption, length);
  // A line wider than the frame gets a negative x and sticks out equally on both sides.
  return {(framewidth - width) / 2, captiontop + static_cast<int>(index) * captionstep, width,
          caption.pixels};
}

texturesize glyphtexture(const font& f) {
  return {powerabove(cells * f.advance), powerabove(cells * f.pixels)};
}

texturecell glyphcell(const font& f, unsigned char byte) {
  const texturesize size = glyphtexture(f);
  // Byte 65 in the plain font is column 1, row 4, so its cell starts at pixel (16, 96) of a 256 by
  // 512 texture: u0 = 0.0625, v0 = 0.1875.
  const float left = static_cast<float>(byte % cells * f.advance);
  const float top = static_cast<float>(byte / cells * f.pixels);
  return {left / size.width, top / size.height, (left + f.advance) / size.width,
          (top + f.pixels) / size.height};
}
