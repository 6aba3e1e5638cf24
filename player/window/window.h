// The window: the player as the operator's host on Windows. A window of 1024 by 768 shows
// each frame as the host draws it through the Direct3D device, in real time, one per step of
// wall time, and sends every key at once to the main scene as the console does: the same
// keys (player/front/keys.h), the same live run and record (player/front/live.h). F2 writes
// the last frame as a picture (qem-frame-N.png, in the --png folder or the current one); F10,
// Esc then q, or closing the window ends it. Without a device the window stays blank but for
// a note, and the keys still go to the scene.
//
// The Linux build has no window (window/absent.cpp): it draws no frames.
#pragma once

#include <string>

#include "player/drawing/drawnframes.h"
#include "player/front/holdback.h"
#include "player/observers/pictures.h"
#include "player/run/session.h"

struct windowsetup {
  double step = 1.0 / 60.0;  // the host clock's step and the frames' wall-clock pace
  std::string record;        // the record's file, for the title (empty: none)
};

class window {
 public:
  // held: where the trace and the record listen; drawn: the drawn frames (null without a
  // device); pictures: where F2 writes.
  window(holdback& held, drawnframes* drawn, picturefiles& pictures, windowsetup setup)
      : held(held), drawn(drawn), pictures(pictures), setup(std::move(setup)) {}

  // Whether this build has the window (the Windows build).
  static const bool built;

  // Opens the window and runs until the operator quits. False, with error, when the window
  // cannot be opened.
  bool run(session& s, int firstline, std::string& error);

 private:
  holdback& held;
  drawnframes* drawn;
  picturefiles& pictures;
  windowsetup setup;
};
