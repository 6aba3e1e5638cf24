/*
 * Draws boxes in pixel coordinates as two-triangle fans straight from memory, with blending and
 * depth as the caller left them; an outline is four such fills.
 */
#include "player/drawing/windows/rectangles.h"

#include "player/drawing/windows/states.h"
#include "player/drawing/windows/vertices.h"

void fillrect(IDirect3DDevice9* device, const picturebox& box, D3DCOLOR colour,
              IDirect3DBaseTexture9* texture) {
  // Written as a negation so that a NaN edge is turned away too.
  if (!(box.right > box.left && box.bottom > box.top)) return;
  // Direct3D's pixel centres are at whole coordinates, the sketch's half a pixel in.
  const auto left = static_cast<float>(box.left - 0.5), top = static_cast<float>(box.top - 0.5);
  // A box from 10 to 20 becomes 9.5 to 19.5, covering pixel centres 10 to 19.
  const auto right = static_cast<float>(box.right - 0.5);
  const auto bottom = static_cast<float>(box.bottom - 0.5);
  const screenvertex corners[4] = {{left, top, 0, 1, colour, 0, 0},
                                   {right, top, 0, 1, colour, 1, 0},
                                   {right, bottom, 0, 1, colour, 1, 1},
                                   {left, bottom, 0, 1, colour, 0, 1}};
  usetexture(device, texture);
  device->SetFVF(screenvertexformat);
  device->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, corners, sizeof(screenvertex));
}

RECT rectof(const picturebox& box) {
  // The casts cut toward zero: -0.5 gives 0, not -1.
  return {static_cast<LONG>(box.left), static_cast<LONG>(box.top), static_cast<LONG>(box.right),
          static_cast<LONG>(box.bottom)};
}

void outlinerect(IDirect3DDevice9* device, const picturebox& box, D3DCOLOR colour, int width) {
  const double half = width / 2.0;
  const double l = box.left, t = box.top, r = box.right, b = box.bottom;
  fillrect(device, {l - half, t - half, r + half, t + half}, colour);
  fillrect(device, {l - half, b - half, r + half, b + half}, colour);
  // The sides fit between the two strips, so that translucent corners are not blended twice: top
  // 10, bottom 20 and width 2 give sides from 11 to 19.
  fillrect(device, {l - half, t + half, l + half, b - half}, colour);
  fillrect(device, {r - half, t + half, r + half, b - half}, colour);
}
