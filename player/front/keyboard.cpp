/*
 * Maps a keypress to an action through constant tables, with two pieces of state kept between
 * presses: an Escape waiting for q and a Control waiting for an event. keyboard::take handles that
 * state and asks named what the key means by itself. keyhelp reads its items from the same
 * function key table that named searches, so a new row shows up in both.
 */
#include "player/front/keyboard.h"

#include <utility>

namespace {

using type = keyaction::type;

// One row per function key; kind and value count only when what is event.
struct functionkey {
  int number;  // F1 ... F12
  type what;
  const char* kind;
  const char* value;
  const char* help;
};

// The function keys: the events that have no key of their own, and the fronts' actions.
const functionkey functionkeys[] = {
    {2, type::snapshot, "", "", "F2 snapshot"},
    {3, type::event, "shift", "down", "F3 shift down"},
    {4, type::event, "stop", "", "F4 stop"},
    {5, type::event, "amico", "down", "F5 amico down"},
    {6, type::event, "amico", "a", "F6 amico a"},
    {7, type::holdcontrol, "", "", "F7 Ctrl for the next key"},
    {9, type::labels, "", "", "F9 labels"},
    {10, type::quit, "", "", "F10 or Esc q: quit"},
    {11, type::elapsed, "", "", "F11 elapsed time from 0"},
};

// The other keys, for the help bar.
const char* const otherhelp[] = {"^A-^Z Ctrl+letter", "arrows", "space back return tab"};

struct namedevent {
  keykind name;
  const char* kind;
  const char* value;
};

const namedevent namedevents[] = {
    {keykind::space, "key", "space"},  {keykind::back, "key", "back"},
    {keykind::enter, "key", "return"}, {keykind::tab, "key", "tab"},
    {keykind::up, "arrow", "up"},      {keykind::down, "arrow", "down"},
    {keykind::left, "arrow", "left"},  {keykind::right, "arrow", "right"},
};

keyaction event(const char* kind, std::string value, bool control) {
  keyaction a;
  a.what = type::event;
  a.kind = kind;
  a.value = std::move(value);
  a.control = control;
  return a;
}

}  // namespace

keyaction keyboard::named(const keypress& k, std::string_view label) const {
  if (k.name == keykind::character)
    return event("key", std::string(1, static_cast<char>(k.character)), k.control);
  for (const namedevent& e : namedevents)
    if (k.name == e.name) return event(e.kind, e.value, k.control);
  if (k.name == keykind::function) {
    for (const functionkey& f : functionkeys) {
      if (k.function != f.number) continue;
      // Rows that are not events start from an empty action, and what is then set from the row. A
      // number without a row, such as 8, ends in the note below.
      keyaction a = f.what == type::event ? event(f.kind, f.value, k.control) : keyaction();
      a.what = f.what;
      return a;
    }
    keyaction a;
    a.note = std::string(label.empty() ? "this key" : label) + " is not a key of " + front;
    return a;
  }
  return keyaction();  // none (a code that is no key)
}

keyaction keyboard::take(const keypress& k, std::string_view label) {
  if (k.name == keykind::escape) {
    escape = true;
    return keyaction();
  }
  // A press other than Escape spends the waiting Escape, even if it is not q: Esc, x, q sends x
  // and q as plain keys, while Esc, Esc, q quits.
  if (std::exchange(escape, false) && k.name == keykind::character && k.character == 'q' &&
      !k.control) {
    keyaction a;
    a.what = type::quit;
    return a;
  }
  keyaction a = named(k, label);
  if (a.what == type::holdcontrol) control = !control;
  // The exchange runs only for events, so F7, F2, a still holds Control for a; the snapshot does
  // not use it up.
  if (a.what == type::event && std::exchange(control, false)) a.control = true;
  return a;
}

std::vector<std::string> keyhelp() {
  std::vector<std::string> items;
  for (const functionkey& f : functionkeys) items.push_back(f.help);
  for (const char* other : otherhelp) items.push_back(other);
  return items;
}
