// The interactive console: the player as the operator's host. It runs frames in real time,
// one per step of wall time (the host clock still moves on by exactly one step a frame),
// shows each frame on a full-screen terminal, and sends every key at once to the main
// scene (keys.h tells which event each key is).
//
// What the operator does becomes script commands, performed through the session like a
// script's: frames as "frame N" between the keys, a key as "key c" or "event KIND VALUE",
// Control around it as "ctrl on" and "ctrl off". The commands are numbered on from the
// line after the script's (1 without one), so that the trace and the record (--record) of a console
// session are those of a script, and replaying the record gives the same trace.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "player/console/holdback.h"
#include "player/console/keys.h"
#include "player/observers/picture.h"
#include "player/run/session.h"

struct consolesetup {
  double step = 1.0 / 60.0;  // the host clock's step and the frames' wall-clock pace
  std::string record;        // the record's file, for the title bar (empty: none)
};

class console : public observer {
 public:
  // held: where the trace and the record listen (the console holds frames back there);
  // shown: the picture of the last frame.
  console(holdback& held, const picture& shown, consolesetup setup)
      : held(held), shown(shown), setup(std::move(setup)) {}
  void take(const record& r) override;
  void event(const eventreport& e) override;

  // Whether this build has the console. The Windows build has none (no ncurses, no
  // terminal): there console/absent.cpp stands in, and run refuses.
  static const bool built;

  // Opens the terminal and runs until the operator quits or a signal (SIGINT, SIGTERM,
  // SIGHUP) comes; the terminal is restored on every way out. False, with error, when the
  // terminal cannot be opened or the run failed.
  bool run(session& s, int firstline, std::string& error);
  // The signal that ended the run, or 0.
  int caughtsignal() const;

 private:
  void loop(session& s);
  void runframe(session& s);
  // Records the frames run since the last command as one "frame N" command.
  void releaseframes();
  void press(session& s, int code);
  // Performs one command line typed at the console (frames run before it are released).
  void perform(session& s, const std::string& line);
  void snapshot();
  void draw(session& s);

  holdback& held;
  const picture& shown;
  consolesetup setup;
  keymap keys;
  int nextline = 1;
  long long pending = 0;  // frames run since the last command
  bool quitting = false;
  std::string note;
  std::string lastevent;
  std::deque<std::pair<std::string, std::string>> changed;  // name, value; the newest first
  std::optional<char> mode;  // the sample's mode, as its status line last showed it
};
