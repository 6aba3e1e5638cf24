// A session run live by an operator, the same for the console and the window: frames run as
// the wall clock goes, one per step of wall time (at most one a millisecond), while the host
// clock moves on by exactly one step a frame, whatever the wall clock does; what the operator
// does becomes script commands, performed through the session like a script's.
//
// The frames run since the last command are recorded as one "frame N" command when the next
// command comes (or at least every 600 frames, so that an idle front keeps little in memory
// and its trace is never far behind); until then their reports wait in the holdback. A key
// is "key c" or "event KIND VALUE", with "ctrl on" and "ctrl off" around it when Control is
// held for it alone. The commands are numbered on from the line after the script's (1
// without one), so that the trace and the record of a live session are those of a script,
// and replaying the record gives the same trace.
#pragma once

#include <chrono>
#include <functional>
#include <ostream>
#include <string>

#include "player/front/holdback.h"
#include "player/front/keyboard.h"
#include "player/run/session.h"

class liverun {
 public:
  // held: where the trace and the record listen.
  liverun(session& s, holdback& held, double step, int firstline);
  // Runs the frame that is due, if one is; true when it ran. When the front falls behind by
  // more than a few frames, it goes on from now rather than catch up in a burst: the
  // presentation then runs slower than the wall clock.
  bool tick();
  // How long until the next frame is due (0 when it is).
  std::chrono::milliseconds wait() const;
  // Performs one command line (the frames run before it are recorded first). False, with
  // problem, when the line cannot be read or the command failed.
  bool perform(const std::string& line, std::string& problem);
  // Sends the event of a key, with Control held around it when the key holds it and it is
  // not held already.
  bool send(const keyaction& a, std::string& problem);
  // What a front does for the keys that are its own: write the picture of the frame shown,
  // turn the labels over it on or off, count the elapsed time from 0 again; each tells how it
  // went, for the note.
  struct frontkeys {
    std::function<std::string()> snapshot;
    std::function<std::string()> labels;
    std::function<std::string()> elapsed;
  };
  // Does what a key's action says: sends its event, or does the front's own (keys), and says in
  // note what the operator should know (Control held or let go, a key that means nothing
  // here, a command that failed). True when the action is to quit. controlheld: whether
  // Control now waits for the next key.
  bool act(const keyaction& a, bool controlheld, const frontkeys& keys, std::string& note);
  // Records the frames run since the last command as one "frame N" command.
  void releaseframes();
  // The frames the run could not draw in their time (it fell behind and went on from there),
  // and the frames per second it ran over the last second or so.
  long long droppedframes() const { return dropped; }
  double framerate() const { return rate; }

 private:
  using wallclock = std::chrono::steady_clock;
  session& run;
  holdback& held;
  wallclock::duration pace;
  wallclock::time_point due;
  int nextline;
  long long pending = 0;  // frames run since the last command
  long long dropped = 0;
  double rate = 0.0;
  wallclock::time_point counting;  // since when the frames of the rate are counted
  long long counted = 0;
};

// Whether the record is written and where: "recording to FILE" (record; empty for none:
// ""), or once recordout has failed, "not recording: cannot write FILE".
std::string recordstate(const std::string& record, const std::ostream* recordout);

// The title of a live front: the main scene, the frame number and the host clock, the
// record's state (recordstate), and whether Control waits for the next key.
std::string livetitle(const session& s, const std::string& record, const std::ostream* recordout,
                      bool controlheld);
