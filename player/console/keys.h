// The console's keyboard: the codes that ncurses's getch gives, turned into the host's
// event pairs or into the console's own actions.
//
// - A printable character c is ("key", c); a character of a UTF-8 terminal from U+00A0 to
//   U+00FF (two bytes) is ("key", that byte), as a Latin-1 keyboard would send it.
// - Space, Backspace, Return (Enter) and Tab are ("key", "space"), ("key", "back"),
//   ("key", "return") and ("key", "tab"); the arrows are ("arrow", "up"), "down", "left"
//   and "right".
// - Ctrl with a letter holds Control for that key and sends the letter (Ctrl+A: Control
//   held, ("key", "a")); Ctrl+Space does so for "space", Ctrl with an arrow for the arrow.
//   Ctrl+H, I, J and M reach a terminal as Backspace, Tab and Return, and Ctrl with a digit
//   not at all: for these, F7 holds Control for the next key (F7 again lets it go).
// - The function keys of the table in keys.cpp send the other events and the console's
//   actions: F2 snapshot, F3 ("shift", "down"), F4 "stop", F5 ("amico", "down"),
//   F6 ("amico", "a"), F7 Control for the next key, F10 (or Esc then q) quit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct keyaction {
  enum class type {
    none,         // nothing to do (a prefix was taken, or the key has no meaning here)
    event,        // send the event pair
    snapshot,     // write the picture of the last frame
    holdcontrol,  // F7: Control is held for the next key, or let go
    quit,
  };
  type what = type::none;
  std::string kind, value;  // the event pair
  bool control = false;     // Control is held for this event
  std::string note;         // for none: why, when a key was not understood
};

class keymap {
 public:
  // One code from getch. name is ncurses's keyname for the code: it tells the keys that
  // terminfo defines beyond ncurses's own codes, such as Ctrl with an arrow ("kUP5").
  keyaction take(int code, std::string_view name);
  // Whether Control waits for the next key (after F7).
  bool controlheld() const { return control; }

 private:
  keyaction character(int code, std::string_view name);
  bool escape = false;   // Esc came: q now quits
  bool control = false;  // F7 came: the next event holds Control
  int lead = 0;          // the first byte of a two-byte UTF-8 character
};

// The console's keys and what they do, for the help bar: one item per key or group.
std::vector<std::string> keyhelp();
