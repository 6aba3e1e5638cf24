// The drawing of a build without Direct3D (Linux): there is no device to draw a frame on, so
// the pictures are the SVG sketches.
#include "player/drawing/drawing.h"

std::unique_ptr<drawing> makedrawing(std::string& why) {
  why = "this build draws no frames (there is no Direct3D device on Linux)";
  return nullptr;
}
