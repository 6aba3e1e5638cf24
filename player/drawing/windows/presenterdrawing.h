// The presenter's view drawn through the Direct3D 9 device (player/front/presenterview.h), on a
// picture of its own: the back buffer of a swap chain of its own, so that the device's back
// buffer keeps the audience's frame and each picture can be shown in its window and read back.
// The frame is copied from the back buffer and scaled into its box (StretchRect); with labels
// it is first copied whole onto a render target of its own and the labels drawn over that copy
// at the frame's size, as the frame would have them, so that they are scaled with it and never
// reach the frame itself. Then the view's lines, from the glyph textures.
//
// The swap chain and the copy live in the device's default pool: release() lets them go before
// the device is reset, and they are made again when the view is next drawn.
#pragma once

#include <functional>

#include "platform/d3d9.h"
#include "player/drawing/windows/glyphs.h"
#include "player/front/presenterview.h"

class presenterdrawer {
 public:
  explicit presenterdrawer(IDirect3DDevice9* device) : device(device) {}
  ~presenterdrawer() { release(); }
  presenterdrawer(const presenterdrawer&) = delete;
  presenterdrawer& operator=(const presenterdrawer&) = delete;
  // Draws the view of the frame on the back buffer; labels, when not null, draws the labels
  // on the picture that is the render target while it runs. False when it could not be drawn.
  bool draw(const presenterpicture& p, textdrawer& text, const std::function<void()>& labels);
  // The view last drawn, with a reference the caller releases; null when none is drawn.
  IDirect3DSurface9* picture();
  // Shows the view last drawn in window, on its inside's rectangle where.
  void present(HWND window, const RECT& where);
  // Lets go of what lives in the device's default pool; the view is then no longer drawn.
  void release();

 private:
  bool make();
  IDirect3DDevice9* device;
  IDirect3DSwapChain9* chain = nullptr;   // whose back buffer is the view
  IDirect3DSurface9* labelled = nullptr;  // the frame copied whole, its labels over it
  bool drawn = false;
};
