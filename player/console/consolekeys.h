// The console's keyboard: the codes that ncurses's getch gives, read into the fronts' key
// presses (player/front/keyboard.h), which the fronts' keyboard turns into event pairs and actions.
//
// - A printable character is itself; a character of a UTF-8 terminal from U+00A0 to U+00FF
//   (two bytes) is that byte, as a Latin-1 keyboard would send it.
// - Backspace comes as KEY_BACKSPACE, DEL or ^H, Return as LF, CR or KEY_ENTER, depending on
//   the terminal.
// - Ctrl with a letter comes as the control code 1 to 26, Ctrl+Space as 0, Ctrl with an arrow
//   as a key that terminfo names ("kUP5"). Ctrl+H, I, J and M reach a terminal as Backspace,
//   Tab and Return, and Ctrl with a digit not at all: for these, F7 holds Control for the
//   next key.
#pragma once

#include <string_view>

#include "player/front/keyboard.h"

class keymap {
 public:
  // One code from getch. name is ncurses's keyname for the code: it tells the keys that
  // terminfo defines beyond ncurses's own codes, such as Ctrl with an arrow ("kUP5").
  keyaction take(int code, std::string_view name);
  // Whether Control waits for the next key (after F7).
  bool controlheld() const { return board.controlheld(); }

 private:
  keypress decode(int code, std::string_view name, std::string& note);
  keyboard board{"the console"};
  int lead = 0;  // the first byte of a two-byte UTF-8 character
};
