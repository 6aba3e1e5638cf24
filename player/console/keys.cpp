/*
 * Turns getch codes into event pairs and console actions. One step maps a single code through the
 * tables; the step around it deals with the Esc prefix and the held Control. Three things last
 * from one call to the next: a UTF-8 lead byte, an Esc that waits for q, and a Control that waits
 * for an event.
 */
#include "player/console/keys.h"

#include <curses.h>

#include <utility>

namespace {

using type = keyaction::type;

// A row serves both the decoding and the help bar, so a key added to the table shows in the help
// by itself. kind and value count only in rows of type event.
struct functionkey {
  int number;  // F1 ... F12
  type what;
  const char* kind;
  const char* value;
  const char* help;
};

// The function keys: the events that have no key of their own, and the console's actions.
const functionkey functionkeys[] = {
    {2, type::snapshot, "", "", "F2 snapshot"},
    {3, type::event, "shift", "down", "F3 shift down"},
    {4, type::event, "stop", "", "F4 stop"},
    {5, type::event, "amico", "down", "F5 amico down"},
    {6, type::event, "amico", "a", "F6 amico a"},
    {7, type::holdcontrol, "", "", "F7 Ctrl for the next key"},
    {10, type::quit, "", "", "F10 or Esc q: quit"},
};

// The other keys, for the help bar.
const char* const otherhelp[] = {"^A-^Z Ctrl+letter", "arrows", "space back return tab"};

struct namedkey {
  int code;
  const char* kind;
  const char* value;
};

// Keys that are named events. Backspace comes as KEY_BACKSPACE, DEL or ^H, Return as LF,
// CR or KEY_ENTER, depending on the terminal.
const namedkey namedkeys[] = {
    {' ', "key", "space"},        {KEY_BACKSPACE, "key", "back"}, {0x7f, "key", "back"},
    {'\b', "key", "back"},        {'\n', "key", "return"},        {'\r', "key", "return"},
    {KEY_ENTER, "key", "return"}, {'\t', "key", "tab"},           {KEY_UP, "arrow", "up"},
    {KEY_DOWN, "arrow", "down"},  {KEY_LEFT, "arrow", "left"},    {KEY_RIGHT, "arrow", "right"},
};

struct controlarrow {
  const char* name;  // terminfo's name of Ctrl with the arrow
  const char* value;
};

const controlarrow controlarrows[] = {
    {"kUP5", "up"}, {"kDN5", "down"}, {"kLFT5", "left"}, {"kRIT5", "right"}};

keyaction event(const char* kind, std::string value, bool control = false) {
  keyaction a;
  a.what = type::event;
  a.kind = kind;
  a.value = std::move(value);
  a.control = control;
  return a;
}

// The type stays none, so the note is all that the caller gets from such a key.
keyaction unknown(std::string note) {
  keyaction a;
  a.note = std::move(note);
  return a;
}

}  // namespace

keyaction keymap::character(int code, std::string_view name) {
  // The lead byte is cleared whether or not the pair is good, and the second code is used up with
  // it. 0xc2 then 0xa3 gives (2 << 6) | 0x23 = 0xa3.
  if (int first = std::exchange(lead, 0)) {
    // U+0080 to U+009F are control characters, not typed ones.
    if (code >= 0x80 && code <= 0xbf && !(first == 0xc2 && code < 0xa0))
      return event("key", std::string(1, static_cast<char>(((first & 0x1f) << 6) | (code & 0x3f))));
    return unknown("a broken UTF-8 character");
  }
  if (code == 0xc2 || code == 0xc3) {
    lead = code;
    return keyaction();
  }
  if (code >= 0x80 && code <= 0xff) return unknown("a character beyond Latin-1");
  // Looked up before the control codes, because Backspace, Tab, LF and CR are 8, 9, 10 and 13 and
  // would otherwise be taken for Ctrl with a letter.
  for (const namedkey& k : namedkeys)
    if (code == k.code) return event(k.kind, k.value);
  if (code == 0) return event("key", "space", true);  // Ctrl+Space
  // Code 3, for example, is 'a' + 2: the letter c with Control.
  if (code >= 1 && code <= 26)
    return event("key", std::string(1, static_cast<char>('a' + code - 1)), true);
  if (code > ' ' && code < 0x7f) return event("key", std::string(1, static_cast<char>(code)));
  for (const functionkey& f : functionkeys) {
    if (code != KEY_F(f.number)) continue;
    keyaction a = f.what == type::event ? event(f.kind, f.value) : keyaction();
    a.what = f.what;
    return a;
  }
  for (const controlarrow& c : controlarrows)
    if (name == c.name) return event("arrow", c.value, true);
  if (code == KEY_RESIZE) return keyaction();
  return unknown(std::string(name.empty() ? "this key" : name) + " is not a key of the console");
}

keyaction keymap::take(int code, std::string_view name) {
  // Esc sends nothing by itself and does not use up a held Control. A second Esc keeps the prefix
  // alive, so Esc Esc q still quits.
  if (code == 27) {
    escape = true;
    return keyaction();
  }
  // The exchange stands before the test for q so that it runs on each key: whatever follows Esc
  // ends the prefix, and a later q is a plain character again.
  if (std::exchange(escape, false) && code == 'q') {
    keyaction a;
    a.what = type::quit;
    return a;
  }
  keyaction a = character(code, name);
  if (a.what == type::holdcontrol) control = !control;
  // Only an event uses up the held Control; after a snapshot or a key that is not understood it
  // still waits. Ctrl+A uses it up too, although that event carries Control already.
  if (a.what == type::event && std::exchange(control, false)) a.control = true;
  return a;
}

std::vector<std::string> keyhelp() {
  std::vector<std::string> items;
  for (const functionkey& f : functionkeys) items.push_back(f.help);
  for (const char* other : otherhelp) items.push_back(other);
  return items;
}
