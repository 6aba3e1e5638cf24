// Holds the reports of frames back until the command that they belong to is known.
//
// A live front (the console, the window) runs frames one at a time, as the wall clock goes,
// and only learns how many ran when the operator types the next key (or quits): that is when
// it records them as one "frame N" command (live.h). A replay of the record reports the
// command first and its frames after it, so the front's trace must too. While holding, the
// host's records and the frame reports are kept; release reports the command to the target
// and then everything kept. The front releases before it performs a command of its own, so
// that only frames are ever held; every other report passes straight on.
#pragma once

#include <string>

#include "player/observers/reusedlist.h"
#include "player/run/observer.h"

class holdback : public observer {
 public:
  explicit holdback(observer& target) : target(target) {}
  void hold() { holding = true; }
  // Reports c (at line) to the target, then every report kept, and stops holding.
  void release(const command& c, int line);

  void take(const record& r) override;
  void frame(int n, double clock) override;
  void stage(const std::string& what) override { target.stage(what); }
  void begin(const command& c, int line) override { target.begin(c, line); }
  void cut(long long ran) override { target.cut(ran); }
  void event(const eventreport& e) override { target.event(e); }
  void state(const scenestate& s) override { target.state(s); }
  void finish() override { target.finish(); }

 private:
  // A frame report, kept before the record kept at index before.
  struct keptframe {
    size_t before;
    int n;
    double clock;
  };
  observer& target;
  bool holding = false;
  // Kept in the room of the reports held before, so that holding frames alike allocates
  // nothing once as many have been held.
  reusedlist<keptrecord> records;
  reusedlist<keptframe> frames;
};
