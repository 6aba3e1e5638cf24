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

#include <ostream>
#include <string>

#include "player/drawing/drawnframes.h"
#include "player/front/holdback.h"
#include "player/pictures/picturefiles.h"
#include "player/run/session.h"

// What the window works with.
struct windowfront {
  holdback& held;            // where the trace and the record listen
  drawnframes* drawn;        // the drawn frames (null without a device)
  picturefiles& pictures;    // where F2 writes
  double step = 1.0 / 60.0;  // the host clock's step and the frames' wall-clock pace
  std::string record;        // the record's file, for the title (empty: none)
  // Where the record is written, to tell in the title when it cannot be (null: none).
  const std::ostream* recordout = nullptr;
};

// Whether this build has the window (the Windows build).
extern const bool windowbuilt;

// Opens the window and runs until the operator quits or a stop signal comes
// (player/platform/signals.h). False, with error, when the window cannot be opened.
bool runwindow(session& s, const windowfront& front, int firstline, std::string& error);
