// The keys of the player's two interactive fronts, the console on a terminal and the window
// on Windows. Each front reads its platform's key codes into a keypress; the keyboard turns
// presses into the host's event pairs or the fronts' own actions, the same for both:
//
// - A character c is ("key", c): a byte, printable ASCII or Latin-1 from 0xA0 up.
// - Space, Backspace, Return (Enter) and Tab are ("key", "space"), ("key", "back"),
//   ("key", "return") and ("key", "tab"); the arrows are ("arrow", "up"), "down", "left" and
//   "right".
// - A key pressed with Control holds Control for that key's event (Ctrl+A: Control held,
//   ("key", "a")).
// - The function keys of the table in keys.cpp send the other events and the fronts' actions:
//   F2 picture, F3 ("shift", "down"), F4 "stop", F5 ("amico", "down"), F6 ("amico", "a"),
//   F7 Control for the next event (F7 again lets it go), F9 the labels over the drawn frame,
//   F10 (or Esc then q) quit, F11 the presenter's elapsed time from 0 again.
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
    labels,       // F9: the labels over the drawn frame, on or off
    elapsed,      // F11: the presenter's elapsed time from 0 again
    quit,
  };
  type what = type::none;
  std::string kind, value;  // the event pair
  bool control = false;     // Control is held for this event
  std::string note;         // for none: why, when a key was not understood
};

enum class keykind {
  none,  // a code that is no key of its own (a prefix, a broken character, a resize)
  character,
  space,
  back,
  enter,
  tab,
  up,
  down,
  left,
  right,
  escape,
  function,
};

struct keypress {
  keykind name = keykind::none;
  unsigned char character = 0;  // for character: the byte
  int function = 0;             // for function: 1 to 12
  bool control = false;         // Control was held with it
};

class keyboard {
 public:
  // front names the front in the note for a key that means nothing ("the console").
  explicit keyboard(std::string front) : front(std::move(front)) {}
  // One press; label is the front's name for the key, for that note.
  keyaction take(const keypress& k, std::string_view label);
  // Whether Control waits for the next key (after F7).
  bool controlheld() const { return control; }

 private:
  keyaction named(const keypress& k, std::string_view label) const;
  std::string front;
  bool escape = false;   // Esc came: q now quits
  bool control = false;  // F7 came: the next event holds Control
};

// The fronts' keys and what they do, for a help bar: one item per key or group.
std::vector<std::string> keyhelp();
