// The interactive console: the player as the operator's host on a terminal. It runs frames in
// real time, one per step of wall time (the host clock still moves on by exactly one step a
// frame), shows each frame on a full-screen terminal, and sends every key at once to the main
// scene (consolekeys.h tells which event each key is).
//
// What the operator does becomes script commands, performed through the session like a
// script's (player/front/live.h, which the window shares): frames as "frame N" between the
// keys, a key as "key c" or "event KIND VALUE", Control around it as "ctrl on" and "ctrl off",
// numbered on from the line after the script's, so that the trace and the record (--record)
// of a console session are those of a script, and replaying the record gives the same trace.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "player/console/consolekeys.h"
#include "player/front/front.h"
#include "player/front/live.h"
#include "player/front/recentsettings.h"

class console : public front {
 public:
  void take(const record& r) override;
  void event(const eventreport& e) override;

  const char* name() const override { return "console"; }
  // Opens the terminal and runs until the operator quits, a stop signal comes (caught by
  // catchstopsignals, player/platform/signals.h) or the terminal goes; the terminal is
  // restored on every way out. False, with error, when the terminal cannot be opened or the
  // run failed.
  bool run(const frontsetup& s, std::string& error) override;
  // SIGHUP when the terminal went without one (a stop signal that came is stopsignal()'s).
  int endsignal() const override;
  bool live() const override { return true; }
  telling account() const override { return telling::none; }

 protected:
  // Needs a terminal on standard input and output, a SCRIPT that is not standard input and the
  // trace elsewhere than standard output.
  bool fits(const playeroptions& o, std::string& error) const override;

 private:
  void loop(const frontsetup& s, liverun& live);
  void press(const frontsetup& s, liverun& live, int code);
  void draw(const frontsetup& s);

  keymap keys;
  bool quitting = false;
  bool hungup = false;  // the terminal went
  std::string note;
  std::string lastevent;
  bool lastplain = false;  // whether the last event was a plain key (modehelp.h)
  recentsettings changed;
};
