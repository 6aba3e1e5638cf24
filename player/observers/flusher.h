// Writes out the streams it is given whenever a start-up step, a command or a frame begins
// and when a scene is declared (the plug-ins' entries declare theirs, and a fault in a plug-in
// shows there first), so that a crash or a signal loses at most what one step made. It
// listens after the observers that write to those streams.
#pragma once

#include <ostream>
#include <vector>

#include "player/run/observer.h"
#include "player/run/stops.h"

class flusher : public observer {
 public:
  void add(std::ostream& out) { streams.push_back(&out); }
  void take(const record& r) override {
    if (opof(r) == recordop::declare) flush();
  }
  void stage(const std::string&) override { flush(); }
  void begin(const command&, int) override { flush(); }
  void frame(int, double) override { flush(); }
  void finish() override { flush(); }

 private:
  // Standard output among them that has failed stops the run (run/stops.h).
  void flush() {
    for (std::ostream* out : streams) out->flush();
    checkstandardoutput();
  }
  std::vector<std::ostream*> streams;
};
