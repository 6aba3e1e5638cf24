// A memory device context with a top-down 32-bit bitmap selected into it, for GDI to paint on
// and the painted pixels to be read from; and those pixels copied into a locked texture level.
// Windows only.
#pragma once

#include <cstdint>

#include "platform/api.h"
#include "platform/d3d9.h"

class QEM_API dibcanvas {
 public:
  // Black at first; ready() is false when GDI could not make it.
  dibcanvas(int width, int height);
  ~dibcanvas();
  dibcanvas(const dibcanvas&) = delete;
  dibcanvas& operator=(const dibcanvas&) = delete;
  bool ready() const { return bits != nullptr; }
  HDC context() const { return dc; }
  // Its pixels, rows from the top, each 0x00RRGGBB; read them after GdiFlush.
  const std::uint32_t* pixels() const { return static_cast<const std::uint32_t*>(bits); }
  int width() const { return wide; }
  int height() const { return high; }

 private:
  HDC dc;
  HBITMAP bitmap = nullptr;
  HGDIOBJ before = nullptr;
  void* bits = nullptr;
  int wide, high;
};

// Copies the canvas's pixels into locked, a locked A8R8G8B8 level of its size. With
// alphaofwhite each pixel becomes white, as opaque as it was bright (glyphs, to be tinted when
// drawn); else it is copied as painted, opaque.
QEM_API void copypainted(const dibcanvas& canvas, const D3DLOCKED_RECT& locked, bool alphaofwhite);
