// The readable account on standard output: step by step, what the operator would see and
// what changed. Frames that show the same screen as the one before are told as one run.
//
// Each report ends the step before it (a start-up stage, a command or a frame) and tells
// what that step showed (account/screen.h) and changed (account/changes.h); a frame that
// shows the screen told last joins the run of such frames (account/framerun.h) instead.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "player/account/changes.h"
#include "player/account/framerun.h"
#include "player/account/screen.h"
#include "player/run/observer.h"

class account : public observer {
 public:
  explicit account(std::ostream& out) : out(out) {}
  void stage(const std::string& what) override;
  void take(const record& r) override;
  void begin(const command& c, int line) override;
  void frame(int n, double clock) override;
  void event(const eventreport& e) override;
  void state(const scenestate& s) override;
  void finish() override;

 private:
  enum class steptype { none, stage, command, frame };

  void endstep();
  void tellpending();
  // Tells the current step's screen, and how it differs from the one told last; it is then the
  // one told last.
  void tellscreen();
  // The current step's screen becomes the one told last; the former one's room is the next
  // step's.
  void showncollected();

  std::ostream& out;
  steptype step = steptype::none;
  int framenumber = 0;
  double frameclock = 0.0;

  screen collected;  // the current step's screen
  screen shown;      // the screen told last
  bool hasshown = false;
  changelist changes;              // since last told
  settings known;                  // every shared setting's value, as told
  std::vector<std::string> execs;  // command strings sent since last told
  std::vector<std::pair<std::string, std::string>> declared;  // (name, class)
  framerun same;  // the frames since the screen was last told that showed it again
};
