// The window of a build without one (Linux, which draws no frames). main.cpp does not open
// it, since window::built is false; run refuses all the same.
#include "player/window/window.h"

const bool window::built = false;

bool window::run(session&, int, std::string& error) {
  error = "this build of qem-player has no window; give a SCRIPT";
  return false;
}
