#include "platform/windows/gdipaint.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "draw/namehash.h"
#include "platform/windows/dibcanvas.h"

namespace {

// A colour of its own for each name, bright enough for black letters to stand out.
COLORREF namecolour(const char* name) {
  const std::uint32_t hash = namehash(name);
  auto part = [&](int shift) {
    return static_cast<BYTE>(110 + ((hash >> shift) & 0xffu) * 145 / 255);
  };
  return RGB(part(0), part(8), part(16));
}

}  // namespace

bool gdipaint(IDirect3DTexture9* texture, int width, int height, bool alphaofwhite,
              const std::function<void(HDC)>& paint) {
  if (!texture || width <= 0 || height <= 0) return false;
  // Only a texture of that size: a capture source may show a texture painted from a picture,
  // of the picture's size.
  D3DSURFACE_DESC level;
  if (FAILED(texture->GetLevelDesc(0, &level)) || level.Width != static_cast<UINT>(width) ||
      level.Height != static_cast<UINT>(height))
    return false;
  dibcanvas canvas(width, height);
  if (!canvas.ready()) return false;
  paint(canvas.context());
  GdiFlush();
  D3DLOCKED_RECT locked;
  if (FAILED(texture->LockRect(0, &locked, nullptr, 0))) return false;
  copypainted(canvas, locked, alphaofwhite);
  texture->UnlockRect(0);
  return true;
}

bool paintname(IDirect3DTexture9* texture, int size, const char* name) {
  return gdipaint(texture, size, size, false, [&](HDC dc) {
    const COLORREF colour = namecolour(name);
    RECT all = {0, 0, size, size};
    HBRUSH fill = CreateSolidBrush(colour);
    FillRect(dc, &all, fill);
    DeleteObject(fill);
    // A grid of darker lines, so that a texture's turn and stretch show on a shape.
    HBRUSH grid =
        CreateSolidBrush(RGB(GetRValue(colour) / 2, GetGValue(colour) / 2, GetBValue(colour) / 2));
    for (int at = 0; at < size; at += size / 8) {
      RECT row = {0, at, size, at + 2}, column = {at, 0, at + 2, size};
      FillRect(dc, &row, grid);
      FillRect(dc, &column, grid);
    }
    DeleteObject(grid);
    // The name as large as it fits: a glyph is about three fifths as wide as it is high.
    const int length = std::max<int>(1, static_cast<int>(std::strlen(name)));
    const int height = std::min(size * 3 / 4, size * 5 / (3 * length));
    HFONT font =
        CreateFontA(height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
    HGDIOBJ before = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    DrawTextA(dc, name, -1, &all, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, before);
    DeleteObject(font);
  });
}
