// Text on the drawn frame: each font's glyph texture, made with GDI once (host/draw/
// textlayout.h: a grid of 16 by 16 cells, byte b in column b % 16 and row b / 16), and lines
// drawn from it glyph by glyph, each glyph a quad in the line's colour at the place the text
// layout gives it. Bytes that do not print show as a hollow box.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "draw/textlayout.h"
#include "platform/d3d9.h"
#include "player/drawing/windows/vertices.h"

class textdrawer {
 public:
  explicit textdrawer(IDirect3DDevice9* device) : device(device) {}
  ~textdrawer();
  textdrawer(const textdrawer&) = delete;
  textdrawer& operator=(const textdrawer&) = delete;
  // A line whose top left corner is (x, y) on the picture; glyphs beyond the picture are left
  // out. Call it between the screen states (states.h).
  void line(const font& f, int x, int y, D3DCOLOR colour, std::string_view text);

 private:
  IDirect3DTexture9* glyphs(const font& f);
  IDirect3DDevice9* device;
  std::map<std::string, IDirect3DTexture9*> made;  // by the font's name; null when it failed
  std::vector<screenvertex> quads;
};
