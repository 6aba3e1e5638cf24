// What the presenter's view tells (presenterview.h), gathered from the run: the status lines of
// the last frame, the mode's help and the key line of the main scene (through the session), the
// shared settings changed lately (from the records it takes) and whether the record is written;
// and the times, which the caller gives: the host clock's in a scripted run, so that its
// pictures are the same each time (scriptedtimes), the wall clock's and the live run's live.
#pragma once

#include <string>

#include "player/front/presenterview.h"
#include "player/front/recentsettings.h"
#include "player/observers/framemodel.h"
#include "player/run/observer.h"

struct presentertimes {
  double elapsed = 0.0;    // seconds since the start
  double timeofday = 0.0;  // seconds since midnight
  double rate = 0.0;       // frames per second
  long long dropped = 0;   // frames the live run could not draw in their time
};

// A scripted run's times: the host clock as the elapsed time and as the time of day, the rate
// its step gives (0 for a step of 0), none dropped.
presentertimes scriptedtimes(double clock, double step);

// The time of day on the wall clock, in seconds since the local midnight.
double walltimeofday();

// It listens to the run, at the front's seat.
class presentersource : public observer {
 public:
  // Takes a ds or cm record; any other changes nothing.
  void take(const record& r) override { changed.take(r); }
  // Takes the main scene's last event, which tells the mode it is in with what it published.
  void event(const eventreport& e) override;
  // The view's content: last, the last frame; record, the record's state (live.h's recordstate,
  // empty for none); note, what the front has to say.
  presenterinfo info(const frameview& last, const presentertimes& t, const std::string& record,
                     const std::string& note) const;

 private:
  recentsettings changed;
  bool lastplain = false;  // whether the last event was a plain key (modehelp.h)
};
