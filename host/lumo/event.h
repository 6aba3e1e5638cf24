// An event of the discrete-event simulation: something that is called back when its time
// has come. Every scene is one.
#pragma once

#include "platform/api.h"

class simulation;

class LUMO_API event {
 public:
  event() = default;
  event(const event&) = delete;
  event& operator=(const event&) = delete;
  // A destroyed event leaves the simulation it was waiting in.
  virtual ~event();
  // Called by the simulation when the event fires. The base does nothing and returns 0.
  virtual int operator()();

 private:
  friend class simulation;
  simulation* waitingin = nullptr;  // the simulation holding the event's pending firing
};
