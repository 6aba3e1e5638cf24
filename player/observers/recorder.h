// --record: a session's commands written as a script that replays it. Each command stands
// at its own line number, so that replaying the record (with the same options) gives the
// same trace, command records included; lines that a script spent on blanks and comments
// stay blank. A closing comment names the options to replay it with.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "player/run/observer.h"

// text in the script's escapes, so that it reads back as the same bytes wherever a script
// line holds a word or a text: printable ASCII as it is, but a backslash as \\, and '#', the
// blank and every byte that does not print as \xHH.
std::string scripttext(std::string_view text);

// The script line that sends the event (kind, value): "key c" for a one-character key,
// else "event KIND VALUE" ("event KIND" for an empty value).
std::string eventline(std::string_view kind, std::string_view value);

class scriptrecord : public observer {
 public:
  // replay: the options that the closing comment names (the record's own name follows).
  scriptrecord(std::ostream& out, std::string replay) : out(out), replay(std::move(replay)) {}
  void take(const record&) override {}
  void begin(const command& c, int line) override;
  void finish() override;

 private:
  std::ostream& out;
  std::string replay;
  int written = 0;  // lines written
};
