// The faces of the host's content (a card, a lecture, a text, a slide set, a numbered scene, a
// menu) drawn on the picture itself, part by part, where host/draw/faces.h puts them and as the
// SVG sketch draws them: fills, outlines, text lines from the glyph textures (glyphs.h), the
// host's textures (a capture source's as the picture painted for it, captures.h), and a slide's
// picture, fitted inside its place with its aspect kept (pictures.h).
#pragma once

#include <vector>

#include "draw/faces.h"
#include "platform/d3d9.h"
#include "player/drawing/windows/captures.h"
#include "player/drawing/windows/glyphs.h"
#include "player/drawing/windows/pictures.h"

class facedrawer {
 public:
  // captures: what a capture source's texture shows.
  facedrawer(IDirect3DDevice9* device, textdrawer& text, const capturepictures& captures)
      : device(device), text(text), captures(captures), pictures(device) {}
  // Call it between the screen states (states.h).
  void draw(const std::vector<facepart>& parts);

 private:
  void picture(const facepart& part);
  IDirect3DDevice9* device;
  textdrawer& text;
  const capturepictures& captures;
  picturetextures pictures;
};
