// A run of frames that showed the same screen, told as one line when it ends:
// "frames A-B  (clock S-E)  same screen", with the settings that changed during it.
#pragma once

#include <ostream>

#include "player/account/changes.h"

class framerun {
 public:
  // Frame n at clock joins the run; scrolled: whether a line moved in it; changes: the
  // settings it changed.
  void add(int n, double clock, bool scrolled, const changelist& changes);
  // Tells the run, if there is one, and starts none.
  void end(std::ostream& out);

 private:
  int first = 0, last = 0;
  double start = 0.0, finish = 0.0;
  bool scrolls = false;  // whether a line moved during the run
  changelist changes;
};
