/*
 * Reads each key from one of two messages: keydown takes named keys, function keys and Control
 * with a letter or digit, and typed takes printable characters. The two must not overlap, or one
 * key press would act twice.
 */
#include "player/window/windows/windowkeys.h"

namespace {

struct namedvirtual {
  WPARAM key;
  keykind name;
};

const namedvirtual namedkeys[] = {
    {VK_SPACE, keykind::space}, {VK_BACK, keykind::back},     {VK_RETURN, keykind::enter},
    {VK_TAB, keykind::tab},     {VK_ESCAPE, keykind::escape}, {VK_UP, keykind::up},
    {VK_DOWN, keykind::down},   {VK_LEFT, keykind::left},     {VK_RIGHT, keykind::right},
};

keypress pressed(keykind name, bool control) {
  keypress k;
  k.name = name;
  k.control = control;
  return k;
}

}  // namespace

std::optional<keypress> keydown(WPARAM key, bool control, bool alt) {
  // Alt alone makes a key the system's (Alt+F4, Alt+Space, Alt+Tab); Ctrl with Alt is AltGr.
  if (alt && !control) return std::nullopt;
  for (const namedvirtual& n : namedkeys)
    if (key == n.key) return pressed(n.name, control);
  if (key >= VK_F1 && key <= VK_F12) {
    keypress k = pressed(keykind::function, control);
    k.function = static_cast<int>(key - VK_F1) + 1;
    return k;
  }
  // Ctrl with a letter or digit; with Alt too it is AltGr, whose character WM_CHAR brings.
  const bool letter = key >= 'A' && key <= 'Z', digit = key >= '0' && key <= '9';
  if (control && !alt && (letter || digit)) {
    keypress k = pressed(keykind::character, true);
    // Virtual key codes of letters are the capitals' codes whatever Shift does, so Control with C
    // gives 'c': 67 - 65 + 97 = 99.
    k.character = static_cast<unsigned char>(letter ? key - 'A' + 'a' : key);
    return k;
  }
  return std::nullopt;
}

std::optional<keypress> typed(WPARAM code) {
  // Space is refused because keydown has already read it by name. The upper bound keeps the cast
  // below from cutting a larger code down to another character.
  if (code <= ' ' || code == 0x7f || (code >= 0x80 && code < 0xa0) || code > 0xff)
    return std::nullopt;
  keypress k = pressed(keykind::character, false);
  k.character = static_cast<unsigned char>(code);
  return k;
}

std::string keylabel(WPARAM key) {
  // Labels reach F24, although keydown gives presses only up to F12. Another key gets its number:
  // VK_SPACE gives "key 32".
  const bool function = key >= VK_F1 && key <= VK_F24;
  std::string label = function ? "F" : "key ";
  label += std::to_string(function ? key - VK_F1 + 1 : key);
  return label;
}
