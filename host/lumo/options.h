// A scene's options: one store of texts and one of pointers, both by interned name.
#pragma once

#include <memory>
#include <string>

#include "lumo/namestore.h"
#include "platform/api.h"

// A text option, with the text read as an integer once, when it is stored: the number it
// starts with (0 when none), the nearest int beyond the int range.
struct optiontext {
  std::string text;
  int number = 0;
};

struct LUMO_API optionstore {
  // The text stored under name, or null.
  const char* text(nameid name) const {
    const auto* found = texts.find(name);
    return found ? (*found)->text.c_str() : nullptr;
  }
  // The text read as an integer; 0 when unset.
  int number(nameid name) const {
    const auto* found = texts.find(name);
    return found ? (*found)->number : 0;
  }
  // Stores a copy of text under name, in the room of the text it replaces. Returns the copy.
  const char* store(nameid name, const char* text);

  namestore<std::unique_ptr<optiontext>> texts;  // each in place: its text is handed out
  namestore<void*> pointers;
};
