// The window of a build without one (Linux, which draws no frames).
#include "player/front/front.h"

std::unique_ptr<front> makewindow() {
  return std::make_unique<nullfront>(
      "window", "this build has no window: it draws no frames (the window is the Windows build's)",
      "This build has no window (the Linux build draws no frames): --window is the\n"
      "Windows build's, and the pictures are SVG sketches.");
}
