// The console of a build without one (Windows: no ncurses and no terminal there). main.cpp
// does not open it, since console::built is false; run refuses all the same.
#include "player/console/console.h"

const bool console::built = false;

int console::caughtsignal() const {
  return 0;
}

void console::take(const record&) {}

void console::event(const eventreport&) {}

bool console::run(session&, int, std::string& error) {
  error = "this build of qem-player has no console; give a SCRIPT";
  return false;
}
