/*
 * Gives GDI a 32-bit bitmap in memory to paint on, then copies its pixels into a locked Direct3D
 * surface, setting the alpha that GDI painting does not maintain.
 */
#include "platform/windows/dibcanvas.h"

#include <algorithm>

dibcanvas::dibcanvas(int width, int height)
    : dc(CreateCompatibleDC(nullptr)), wide(width), high(height) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down: the first row is the top
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  if (dc) bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap) before = SelectObject(dc, bitmap);
}

dibcanvas::~dibcanvas() {
  // GDI does not delete a bitmap still selected into a context, so the earlier one goes back
  // first.
  if (before) SelectObject(dc, before);
  if (bitmap) DeleteObject(bitmap);
  if (dc) DeleteDC(dc);
}

void copypainted(const dibcanvas& canvas, const D3DLOCKED_RECT& locked, bool alphaofwhite) {
  const int width = canvas.width();
  for (int y = 0; y < canvas.height(); ++y) {
    const std::uint32_t* from = canvas.pixels() + static_cast<size_t>(y) * width;
    // The surface's rows lie Pitch bytes apart, which may be more than width * 4.
    auto* to = reinterpret_cast<std::uint32_t*>(static_cast<BYTE*>(locked.pBits) +
                                                static_cast<size_t>(y) * locked.Pitch);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = from[x];
      if (alphaofwhite) {
        const std::uint32_t bright = std::max({p & 0xffu, (p >> 8) & 0xffu, (p >> 16) & 0xffu});
        // White, with the brightest channel as its alpha: 0x00204080 becomes 0x80ffffff.
        to[x] = bright << 24 | 0xffffffu;
      } else {
        to[x] = 0xff000000u | (p & 0xffffffu);
      }
    }
  }
}
