// The frame drawn through the platform's Direct3D 9 device: the frame model (the picture of
// player/observers/framemodel.h, the same records the trace is made of) drawn between
// BeginScene and EndScene, each scene where the host's one rule stands it, so that the drawn
// frame and the SVG sketch agree on where things are (player/pictures/placing.h).
//
// Beside the frame it keeps a second picture, the presenter's view (player/front/presenterview.h),
// made from the frame: only the presenter's view has the scenes' labels when the presenter runs.
//
// The Windows build draws on the host's real device (drawing/windows/); the Linux build has
// no device and draws nothing (drawing/absent.cpp), and its pictures are the SVG sketches.
#pragma once

#include <memory>
#include <string>

#include "player/front/presenterview.h"
#include "player/observers/framemodel.h"

// The pictures a drawing keeps: the frame as the audience sees it, and the presenter's view.
enum class picture { frame, presenter };

class drawing {
 public:
  virtual ~drawing() = default;
  // Draws the frame. False when the device cannot draw now (it is lost, and not yet back):
  // the frame is not drawn then, and a later call tries again.
  virtual bool draw(const frameview& view) = 0;
  // Draws the presenter's view as laid out (p) on a picture of its own, of 1024 by 768 pixels:
  // the frame last drawn scaled into p.frame, the labels of the scenes of view over it when
  // labels is on (on this picture only, never on the frame), and p's lines. False when it cannot
  // draw now (no frame is drawn, or the device is lost).
  virtual bool drawpresenter(const presenterpicture& p, const frameview& view, bool labels) = 0;
  // Writes the picture last drawn as a PNG file of 1024 by 768 pixels; false, with error,
  // when it cannot.
  virtual bool writepng(picture which, const std::string& path, std::string& error) = 0;
  // Shows the picture last drawn in a window of the platform's (an HWND on Windows), as large
  // as its inside holds it at 4:3 (programbox), centred.
  virtual void present(picture which, void* window) = 0;
  // Whether the scenes' labels are drawn over the picture (placing.h), a diagnostic that the
  // audience's picture has not: off unless --labels asks for it or the window's key turns it
  // on. It takes effect from the next frame drawn.
  virtual void showlabels(bool on) = 0;
  virtual bool labelled() const = 0;
};

// The drawing on the host's Direct3D device (host::drawingdevice); null where there is none
// (the Linux build, or Windows without a display), and why then says why.
std::unique_ptr<drawing> makedrawing(std::string& why);
