// --record: a session's commands written as a script that replays it. Each command stands
// at its own line number, so that replaying the record (with the same options) gives the
// same trace, command records included; lines that a script spent on blanks and comments
// stay blank. A frame command that a stop cut short is written with the frames it ran, so that
// the record replays to the frames the run drew. A closing comment names the options to
// replay it with.
#pragma once

#include <ostream>
#include <string>

#include "player/run/observer.h"

class recordwriter : public observer {
 public:
  // replay: the options that the closing comment names (the record's own name follows).
  recordwriter(std::ostream& out, std::string replay) : out(out), replay(std::move(replay)) {}
  void take(const record&) override {}
  void begin(const command& c, int line) override;
  void cut(long long ran) override;
  void finish() override;

 private:
  // Writes the frame command held back, if there is one.
  void writeheld();
  std::ostream& out;
  std::string replay;
  int written = 0;   // lines written
  std::string held;  // a frame command's line, until it is known how many frames it ran
};
