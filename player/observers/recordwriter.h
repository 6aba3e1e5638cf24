// --record: a session's commands written as a script that replays it. Each command stands
// at its own line number, so that replaying the record (with the same options) gives the
// same trace, command records included; lines that a script spent on blanks and comments
// stay blank. A closing comment names the options to replay it with.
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
  void finish() override;

 private:
  std::ostream& out;
  std::string replay;
  int written = 0;  // lines written
};
