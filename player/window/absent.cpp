// The window of a build without one (Linux, which draws no frames). main.cpp does not open
// it, since windowbuilt is false; runwindow refuses all the same.
#include "player/window/window.h"

const bool windowbuilt = false;

bool runwindow(session&, const windowfront&, int, std::string& error) {
  error = "this build of qem-player has no window; give a SCRIPT";
  return false;
}
