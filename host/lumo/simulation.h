// The discrete-event simulation. The host runs it up to its clock before each frame.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/api.h"

class event;

// How far an event may fall behind the time a run goes up to and still fire at its own due
// time (see simulation::run); outside the class, so that a user of lumo.dll needs no symbol.
inline constexpr double simulationcatchup = 60.0;

class LUMO_API simulation {
 public:
  // Fires e once, delay time units after time() (0.0: at the next run). An event has at most
  // one pending firing; scheduling a pending event moves it. Returns 1.
  int schedule(event* e, double delay);
  // Cancels e's pending firing, if any; may be called from inside e's own operator().
  // Returns 1 when a firing was cancelled, else 0.
  int passivate(event* e);
  // Fires, in order of (due time, order of scheduling), every event due at or before until,
  // those scheduled meanwhile included, then moves the clock on to until. A run fires at
  // most maxfirings events, so that events rescheduling themselves with delay 0.0 cannot
  // hang the host. An event due more than simulationcatchup before until has fallen behind
  // (the clock was set far ahead): it fires from until, so that what it schedules counts from
  // there and a jump costs one firing of each waiting event, not a replay of the whole jump.
  // Returns the number fired.
  int run(double until);
  // An enumerator rather than a static member, so that a user of lumo.dll that binds it to a
  // reference needs no symbol of the DLL for it.
  enum : int { maxfirings = 100000 };

  // The host clock.
  double clock() const { return hostclock; }
  void clock(double t) { hostclock = t; }
  // The time that schedule counts from: while an event fires, its due time; otherwise the
  // clock.
  double time() const { return firing ? firingtime : hostclock; }
  // Whether e waits in this simulation; due receives its firing time.
  bool pending(const event* e, double* due = nullptr) const;
  size_t size() const { return queue.size(); }
  // Forgets every pending firing and sets the time to 0.
  void clear();

 private:
  struct entry {
    double due;
    unsigned long long order;
    event* what;
  };
  static bool later(const entry& a, const entry& b);
  void remove(size_t index);
  std::vector<entry> queue;  // a binary heap, earliest first
  unsigned long long scheduled = 0;
  double hostclock = 0.0;
  double firingtime = 0.0;
  bool firing = false;
};
