// The frame drawn through the platform's Direct3D 9 device: the frame model (the picture of
// player/observers/framemodel.h, the same records the trace is made of) drawn between
// BeginScene and EndScene, each scene where the host's one rule stands it, so that the drawn
// frame and the SVG sketch agree on where things are (player/pictures/placing.h).
//
// The Windows build draws on the host's real device (drawing/windows/); the Linux build has
// no device and draws nothing (drawing/absent.cpp), and its pictures are the SVG sketches.
#pragma once

#include <memory>
#include <string>

#include "player/observers/framemodel.h"

class drawing {
 public:
  virtual ~drawing() = default;
  // Draws the frame. False when the device cannot draw now (it is lost, and not yet back):
  // the frame is not drawn then, and a later call tries again.
  virtual bool draw(const frameview& view) = 0;
  // Writes the frame last drawn as a PNG file of 1024 by 768 pixels; false, with error,
  // when it cannot.
  virtual bool writepng(const std::string& path, std::string& error) = 0;
  // Shows the frame last drawn in a window of the platform's (an HWND on Windows).
  virtual void present(void* window) = 0;
  // Whether the scenes' labels are drawn over the picture (placing.h), a diagnostic that the
  // audience's picture has not: off unless --labels asks for it or the window's key turns it
  // on. It takes effect from the next frame drawn.
  virtual void showlabels(bool on) = 0;
  virtual bool labelled() const = 0;
};

// The drawing on the host's Direct3D device (host::drawingdevice); null where there is none
// (the Linux build, or Windows without a display), and why then says why.
std::unique_ptr<drawing> makedrawing(std::string& why);
