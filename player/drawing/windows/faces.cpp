#include "player/drawing/windows/faces.h"

#include <cmath>
#include <string_view>

#include "draw/picturesize.h"
#include "player/drawing/windows/rectangles.h"
#include "player/run/session.h"

namespace {

// What a texture that the host lacks shows: a faint grey, as in the sketch.
constexpr D3DCOLOR missingtexture = 0x59808080u;
constexpr D3DCOLOR picturefill = 0x30ffffffu, picturename = 0xc0ffffffu;

std::string_view basename(std::string_view path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

int pixel(double at) {
  return static_cast<int>(std::lround(at));
}

}  // namespace

void facedrawer::draw(const std::vector<facepart>& parts) {
  for (const facepart& part : parts) {
    switch (part.kind) {
      case facepartkind::fill:
        fillrect(device, part.box, part.argb);
        break;
      case facepartkind::outline:
        outlinerect(device, part.box, part.argb, part.width);
        break;
      case facepartkind::text:
        text.line(*part.textfont, pixel(part.box.left), pixel(part.box.top), part.argb, part.text);
        break;
      case facepartkind::picture:
        picture(part);
        break;
      case facepartkind::texture:
        if (IDirect3DBaseTexture9* texture = captures.shown(session::texture(part.text)))
          fillrect(device, part.box, part.argb, texture);
        else
          fillrect(device, part.box, missingtexture);
        break;
    }
  }
}

// A slide's picture, a file of the catalogue's, fitted inside its place with its aspect kept;
// one that cannot be loaded shows as its place: a faint fill with the file's name in the middle.
void facedrawer::picture(const facepart& part) {
  const picturetextures::picture& shown = pictures.of(part.text);
  if (shown.texture) {
    fillrect(device, fittedinside(part.box, shown.size), part.argb, shown.texture);
    return;
  }
  fillrect(device, part.box, picturefill);
  const font& f = fontof("small");
  const double room = (part.box.right - part.box.left) / f.advance;
  const std::string_view name =
      basename(part.text).substr(0, room > 0 ? static_cast<size_t>(room) : 0);
  const int x = pixel((part.box.left + part.box.right - linewidth(f, name.size())) / 2);
  const int y = pixel((part.box.top + part.box.bottom - f.pixels) / 2);
  text.line(f, x, y, picturename, name);
}
