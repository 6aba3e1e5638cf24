// A line on the standard error stream, when it is a terminal, telling how a long scripted run
// goes: once the run has gone on for more than a second, "qem-player: line L, frame N (clock
// T)" is written about four times a second in place, and erased before anything else is told
// on the terminal. It listens after the observers that write there; its eraser listens before
// them.
#pragma once

#include <chrono>
#include <ostream>

#include "player/run/observer.h"

class progressline : public observer {
 public:
  explicit progressline(std::ostream& terminal);
  void take(const record&) override {}
  void begin(const command& c, int line) override;
  void frame(int n, double clock) override;

  // Erases the line, when it is shown, at every report that may write to the terminal.
  class eraser : public observer {
   public:
    explicit eraser(progressline& line) : line(line) {}
    void take(const record&) override {}
    void stage(const std::string&) override { line.erase(); }
    void begin(const command&, int) override { line.erase(); }
    void frame(int, double) override { line.erase(); }
    void event(const eventreport&) override { line.erase(); }
    void state(const scenestate&) override { line.erase(); }
    void finish() override { line.erase(); }

   private:
    progressline& line;
  };
  eraser& erasing() { return before; }

 private:
  using wallclock = std::chrono::steady_clock;
  void erase();
  std::ostream& terminal;
  eraser before{*this};
  wallclock::time_point started, drawn;
  int commandline = 0;
  bool shown = false;
};
