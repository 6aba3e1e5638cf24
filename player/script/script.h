// The player's commands and the script reader. A script is a text of commands, one a line;
// the console (and a test) reads single lines with readcommand.
#pragma once

#include <charconv>
#include <istream>
#include <string>
#include <string_view>

#include "player/script/scriptlines.h"

enum class verb {
  key,      // key TEXT: one ("key", c) event per character
  event,    // event KIND [VALUE]
  ctrl,     // ctrl on|off
  frame,    // frame [N]
  restore,  // restore
  render,   // render
  load,     // load
  clock,    // clock T
  advance,  // advance DT
  select,   // set selection N
  opt,      // opt NAME TEXT
  iopt,     // iopt NAME N
  ds,       // ds NAME N
  cm,       // cm NAME TEXT
  exec,     // exec TEXT
  scene,    // scene NAME
  dump,     // dump [NAME]
  // snapshot NAME
  snapshot,
};

struct command {
  verb what = verb::frame;
  std::string name;      // KIND or NAME (empty when the command has none)
  std::string text;      // TEXT or VALUE
  long long number = 0;  // N (frame: the count; ctrl: 1 for on, 0 for off)
  double seconds = 0.0;  // T or DT
  std::string line;      // the command as written, without its comment
};

enum class lineread { command, blank, error };

// Reads one line. A '#' at the start of the line or after a blank starts a comment; a line
// of blanks and comment is blank. Texts and names may hold \\ (a backslash) and \xHH (the
// byte HH, not 00); a raw NUL byte, which no text can hold, makes the line unreadable. On
// error, expected says what the line should have held.
lineread readcommand(std::string_view line, command& out, std::string& expected);

// A number (integer or floating-point, by the type of value) that is the whole of text.
template <class number>
bool readnumber(std::string_view text, number& value) {
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end && !text.empty();
}

// A time in seconds: a decimal number or a ratio A/B, finite and not negative.
bool readseconds(std::string_view word, double& value);

// Reads a script line by line (player/script/scriptlines.h: UTF-8, or UTF-16 after its byte
// order mark), counting lines.
class scriptreader {
 public:
  enum class fault {
    none,        // the end of the script, or a stop signal
    badline,     // a line that is not a command, longer than maxscriptline, or not Latin-1
    unreadable,  // the stream failed (a read error)
  };
  scriptreader(std::istream& in, std::string name) : lines(in), source(std::move(name)) {}
  // The next command: true with out filled, or false at the end of the script, on a bad line
  // ("NAME:LINE: expected ...") or when the stream fails ("cannot read NAME at line LINE");
  // failed() then tells which. A bad line leaves the lines after it to read; a failed
  // stream ends the script. A stop signal (player/platform/signals.h) ends it as well, also
  // among lines of comment.
  bool next(command& out, std::string& error);
  fault failed() const { return problem; }
  int linenumber() const { return number; }
  const std::string& name() const { return source; }

 private:
  scriptlines lines;
  std::string source;
  int number = 0;
  fault problem = fault::none;
};

// The list of script commands, for --help.
extern const char* const scripthelp;
