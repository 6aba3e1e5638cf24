/*
 * Turns getch codes into key presses and hands them to the shared keyboard, which decides the
 * action. A code is tested against a pending UTF-8 lead byte first, then against the named codes,
 * the control codes, the printable characters, the function keys and last the terminfo names. A
 * two-byte character takes two calls, with its first byte kept in between.
 */
#include "player/console/consolekeys.h"

#include <curses.h>

#include <utility>

namespace {

struct namedcode {
  int code;
  keykind name;
};

// Codes of named keys, as the terminals send them.
const namedcode namedcodes[] = {
    {' ', keykind::space},       {KEY_BACKSPACE, keykind::back}, {0x7f, keykind::back},
    {'\b', keykind::back},       {'\n', keykind::enter},         {'\r', keykind::enter},
    {KEY_ENTER, keykind::enter}, {'\t', keykind::tab},           {KEY_UP, keykind::up},
    {KEY_DOWN, keykind::down},   {KEY_LEFT, keykind::left},      {KEY_RIGHT, keykind::right},
    {27, keykind::escape},
};

struct controlarrow {
  const char* name;  // terminfo's name of Ctrl with the arrow
  keykind arrow;
};

const controlarrow controlarrows[] = {{"kUP5", keykind::up},
                                      {"kDN5", keykind::down},
                                      {"kLFT5", keykind::left},
                                      {"kRIT5", keykind::right}};

keypress pressed(keykind name, bool control = false) {
  keypress k;
  k.name = name;
  k.control = control;
  return k;
}

keypress character(int byte, bool control = false) {
  keypress k = pressed(keykind::character, control);
  k.character = static_cast<unsigned char>(byte);
  return k;
}

constexpr int functionkeys = 12;

}  // namespace

keypress keymap::decode(int code, std::string_view name, std::string& note) {
  // Taking the lead byte also clears it, so a broken pair uses up both codes and the next one
  // starts afresh. 0xc3 then 0xa9 gives (3 << 6) | 0x29 = 0xe9.
  if (int first = std::exchange(lead, 0)) {
    // U+0080 to U+009F are control characters, not typed ones.
    if (code >= 0x80 && code <= 0xbf && !(first == 0xc2 && code < 0xa0))
      return character(((first & 0x1f) << 6) | (code & 0x3f));
    note = "a broken UTF-8 character";
    return keypress();
  }
  if (code == 0xc2 || code == 0xc3) {
    lead = code;
    return keypress();
  }
  if (code >= 0x80 && code <= 0xff) {
    note = "a character beyond Latin-1";
    return keypress();
  }
  // Must come before the control codes: 8, 9, 10 and 13 also lie between 1 and 26 and would
  // otherwise come out as Ctrl with h, i, j and m.
  for (const namedcode& n : namedcodes)
    if (code == n.code) return pressed(n.name);
  if (code == 0) return pressed(keykind::space, true);  // Ctrl+Space
  if (code >= 1 && code <= 26) return character('a' + code - 1, true);
  if (code > ' ' && code < 0x7f) return character(code);
  for (int f = 1; f <= functionkeys; ++f) {
    if (code != KEY_F(f)) continue;
    keypress k = pressed(keykind::function);
    k.function = f;
    return k;
  }
  for (const controlarrow& c : controlarrows)
    if (name == c.name) return pressed(c.arrow, true);
  // A resize arrives from getch like a key, though nobody pressed one, so it gets no note.
  if (code != KEY_RESIZE)
    note = std::string(name.empty() ? "this key" : name) + " is not a key of the console";
  return keypress();
}

keyaction keymap::take(int code, std::string_view name) {
  std::string note;
  keypress k = decode(code, name, note);
  keyaction a = board.take(k, name);
  // A note from the keyboard itself takes precedence over one from decoding.
  if (a.note.empty()) a.note = note;
  return a;
}
