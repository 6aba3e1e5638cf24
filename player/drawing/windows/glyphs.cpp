/*
 * Draws lines of text as textured quads cut from one glyph grid per font. The first line in a font
 * has GDI paint the grid into a managed texture, which made keeps under the font's name until the
 * drawer is destroyed. line then turns each visible byte into two triangles, with places and
 * texture cells from the text layout, and sends the whole line in one draw call.
 */
#include "player/drawing/windows/glyphs.h"

#include "draw/projection.h"
#include "platform/windows/gdipaint.h"
#include "player/drawing/windows/states.h"

namespace {

constexpr int cells = 16;

// The bytes 0x7f to 0x9f fail along with the controls below 0x20. Space passes, but paintglyphs
// leaves its cell empty.
bool prints(unsigned char byte) {
  return (byte >= 0x20 && byte < 0x7f) || byte >= 0xa0;
}

// Paints the font's grid: each byte's glyph centred in its cell, white on black.
void paintglyphs(HDC dc, const font& f) {
  HFONT typeface = CreateFontA(f.pixels, f.advance, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                               ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                               ANTIALIASED_QUALITY, FIXED_PITCH | FF_MODERN, "Courier New");
  HGDIOBJ before = SelectObject(dc, typeface);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  SetTextAlign(dc, TA_TOP | TA_LEFT);
  HBRUSH box = CreateSolidBrush(RGB(160, 160, 160));
  for (int byte = 0; byte < cells * cells; ++byte) {
    // Byte 65 lands in column 65 % 16 = 1 and row 65 / 16 = 4.
    const int left = byte % cells * f.advance, top = byte / cells * f.pixels;
    const auto b = static_cast<unsigned char>(byte);
    if (b == ' ') continue;
    if (!prints(b)) {
      RECT outline = {left + 2, top + f.pixels / 5, left + f.advance - 2, top + f.ascent};
      FrameRect(dc, &outline, box);
      continue;
    }
    const char glyph = static_cast<char>(b);
    SIZE size = {};
    GetTextExtentPoint32A(dc, &glyph, 1, &size);
    // Half the spare width goes before the glyph: one 6 wide in a cell of 10 starts 2 pixels in.
    TextOutA(dc, left + (f.advance - size.cx) / 2, top, &glyph, 1);
  }
  DeleteObject(box);
  SelectObject(dc, before);
  DeleteObject(typeface);
}

}  // namespace

textdrawer::~textdrawer() {
  for (auto& [name, texture] : made)
    if (texture) texture->Release();
}

IDirect3DTexture9* textdrawer::glyphs(const font& f) {
  auto found = made.find(f.name);
  // A null entry is returned as well, so a font that failed once is not tried again at every line.
  if (found != made.end()) return found->second;
  const texturesize size = glyphtexture(f);
  IDirect3DTexture9* texture = nullptr;
  if (FAILED(device->CreateTexture(size.width, size.height, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED,
                                   &texture, nullptr)))
    texture = nullptr;
  // A texture that could not be painted is dropped, so made holds either a finished grid or null.
  if (texture &&
      !gdipaint(texture, size.width, size.height, true, [&](HDC dc) { paintglyphs(dc, f); })) {
    texture->Release();
    texture = nullptr;
  }
  made.emplace(f.name, texture);
  return texture;
}

void textdrawer::line(const font& f, int x, int y, D3DCOLOR colour, std::string_view text) {
  IDirect3DTexture9* texture = glyphs(f);
  if (!texture || text.empty()) return;
  quads.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const glyphbox at = glyphat(f, x, y, i);
    // The first glyph past the right edge ends the line. Spaces and glyphs off the other edges are
    // only skipped, and i still counts them, so those after them keep their places.
    if (at.x >= framewidth) break;
    if (byte == ' ' || at.x + at.width <= 0 || at.y >= frameheight || at.y + at.height <= 0)
      continue;
    const texturecell cell = glyphcell(f, byte);
    // Pixel centres are at whole coordinates: the quad's edges half a pixel before them.
    const float left = at.x - 0.5f, top = at.y - 0.5f;
    const float right = left + at.width, bottom = top + at.height;
    const screenvertex a{left, top, 0, 1, colour, cell.u0, cell.v0},
        b{right, top, 0, 1, colour, cell.u1, cell.v0},
        c{right, bottom, 0, 1, colour, cell.u1, cell.v1},
        d{left, bottom, 0, 1, colour, cell.u0, cell.v1};
    // Both triangles run clockwise on the screen and share the diagonal from a to c.
    quads.insert(quads.end(), {a, b, c, a, c, d});
  }
  if (quads.empty()) return;
  usetexture(device, texture);
  device->SetFVF(screenvertexformat);
  // Five visible glyphs make 30 vertices, so 10 triangles. The call is done with the memory when
  // it returns, so quads can be refilled for the next line.
  device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, static_cast<UINT>(quads.size() / 3), quads.data(),
                          sizeof(screenvertex));
}
