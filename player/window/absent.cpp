// The window and the presenter of a build without them (Linux, which draws no frames).
#include "player/front/front.h"

std::unique_ptr<front> makewindow() {
  return std::make_unique<nullfront>(
      "window", "this build has no window: it draws no frames (the window is the Windows build's)",
      "This build has no window (the Linux build draws no frames): --window is the\n"
      "Windows build's, and the pictures are SVG sketches.");
}

std::unique_ptr<front> makepresenter() {
  return std::make_unique<nullfront>(
      "presenter",
      "this build has no presenter: it draws no frames (the presenter is the Windows build's)",
      "This build has no presenter (the program's window and the presenter's view are\n"
      "drawn through Direct3D): --presenter and --fullscreen are the Windows build's.",
      nullptr, true);
}
