#include "player/drawing/windows/capturepattern.h"

#include <cmath>
#include <numbers>

#include "platform/windows/gdipaint.h"

namespace {

constexpr int side = hosttexturesize;
constexpr int band = 16;

}  // namespace

void paintcapturepattern(HDC dc, const char* name, double clock) {
  RECT all = {0, 0, side, side};
  HBRUSH dark = CreateSolidBrush(RGB(20, 40, 90)), light = CreateSolidBrush(RGB(60, 140, 200));
  FillRect(dc, &all, dark);
  // Diagonal bands sliding to the right, one band's width every quarter of a second.
  const int shift = static_cast<int>(std::fmod(clock * 4 * band, 2.0 * band));
  HGDIOBJ before = SelectObject(dc, light);
  HGDIOBJ pen = SelectObject(dc, GetStockObject(NULL_PEN));
  for (int x = -2 * side; x < 2 * side; x += 2 * band) {
    const POINT corners[4] = {{x + shift, 0},
                              {x + shift + band, 0},
                              {x + shift + band + side, side},
                              {x + shift + side, side}};
    Polygon(dc, corners, 4);
  }
  // A spot that goes round once every two seconds.
  const double turn = std::numbers::pi * clock;
  const int cx = side / 2 + static_cast<int>(36 * std::cos(turn));
  const int cy = side / 2 + static_cast<int>(36 * std::sin(turn));
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  Ellipse(dc, cx - 12, cy - 12, cx + 12, cy + 12);
  SelectObject(dc, pen);
  SelectObject(dc, before);
  DeleteObject(dark);
  DeleteObject(light);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  RECT top = {0, 4, side, 24};
  DrawTextA(dc, name, -1, &top, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
}
