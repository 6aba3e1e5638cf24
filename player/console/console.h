// The interactive console: the player as the operator's host. It runs frames in real time,
// one per step of wall time (the host clock still moves on by exactly one step a frame),
// shows each frame on a full-screen terminal, and sends every key at once to the main
// scene (keys.h tells which event each key is).
//
// What the operator does becomes script commands, performed through the session like a
// script's (player/front/live.h, which the window shares): frames as "frame N" between the
// keys, a key as "key c" or "event KIND VALUE", Control around it as "ctrl on" and "ctrl off",
// numbered on from the line after the script's, so that the trace and the record (--record)
// of a console session are those of a script, and replaying the record gives the same trace.
#pragma once

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "player/console/keys.h"
#include "player/front/holdback.h"
#include "player/front/live.h"
#include "player/observers/framemodel.h"
#include "player/run/session.h"

struct consolesetup {
  double step = 1.0 / 60.0;  // the host clock's step and the frames' wall-clock pace
  std::string record;        // the record's file, for the title bar (empty: none)
  // Where the record is written (written out at each command), to tell at once when it
  // cannot be.
  const std::ostream* recordout = nullptr;
};

class console : public observer {
 public:
  // held: where the trace and the record listen (the console holds frames back there);
  // shown: the picture of the last frame.
  console(holdback& held, const framemodel& shown, consolesetup setup)
      : held(held), shown(shown), setup(std::move(setup)) {}
  void take(const record& r) override;
  void event(const eventreport& e) override;

  // Whether this build has the console. The Windows build has none (no ncurses, no
  // terminal): there console/absent.cpp stands in, and run refuses.
  static const bool built;

  // Opens the terminal and runs until the operator quits, a stop signal comes (caught by
  // catchstopsignals, platform/signals.h) or the terminal goes; the terminal is restored on
  // every way out. False, with error, when the terminal cannot be opened or the run failed.
  bool run(session& s, int firstline, std::string& error);
  // The signal that the run's end stands for: SIGHUP when the terminal went without one (a
  // stop signal that came is stopsignal()'s), else 0.
  int caughtsignal() const;

 private:
  void loop(session& s, liverun& live);
  void press(liverun& live, int code);
  // Writes the snapshot of the last frame; what became of it, for the note.
  std::string snapshot();
  void draw(session& s);

  holdback& held;
  const framemodel& shown;
  consolesetup setup;
  keymap keys;
  bool quitting = false;
  bool hungup = false;  // the terminal went
  std::string note;
  std::string lastevent;
  std::deque<std::pair<std::string, std::string>> changed;  // name, value; the newest first
  std::optional<char> mode;  // the sample's mode, as its status line last showed it
};
