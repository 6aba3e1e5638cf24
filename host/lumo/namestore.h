// A store of values by interned name (names.h): the numbers in a small open-addressing table,
// so that a look-up hashes no text. Values stay in place as others are added (a text option's
// characters are handed out until that option changes); they are only removed all at once.
#pragma once

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "lumo/names.h"

template <class value>
class namestore {
 public:
  value* find(nameid name) { return const_cast<value*>(std::as_const(*this).find(name)); }
  const value* find(nameid name) const {
    if (slots.empty()) return nullptr;
    for (size_t at = spread(name);; at = (at + 1) & (slots.size() - 1)) {
      const std::uint32_t held = slots[at];
      if (held == 0) return nullptr;
      if (names[held - 1] == name) return &values[held - 1];
    }
  }
  // The value under name, made as value() when there is none.
  value& store(nameid name) {
    if (value* found = find(name)) return *found;
    if (2 * (names.size() + 1) > slots.size()) grow();
    names.push_back(name);
    values.emplace_back();
    place(names.size() - 1);
    return values.back();
  }
  // In the order first stored.
  size_t size() const { return names.size(); }
  nameid nameat(size_t index) const { return names[index]; }
  const value& valueat(size_t index) const { return values[index]; }
  void clear() {
    names.clear();
    values.clear();
    slots.clear();
    bits = 0;
  }

 private:
  // The first slot to try: the high bits of the number times a large odd number.
  size_t spread(nameid name) const { return (name * 0x9e3779b1u) >> (32 - bits); }
  void place(size_t index) {
    size_t at = spread(names[index]);
    while (slots[at] != 0) at = (at + 1) & (slots.size() - 1);
    slots[at] = static_cast<std::uint32_t>(index + 1);
  }
  void grow() {
    bits = bits == 0 ? 3 : bits + 1;
    slots.assign(size_t{1} << bits, 0);
    for (size_t i = 0; i < names.size(); ++i) place(i);
  }

  std::vector<nameid> names;         // in the order stored
  std::deque<value> values;          // likewise
  std::vector<std::uint32_t> slots;  // 1 + the index of a name, or 0 for none
  int bits = 0;                      // slots has 2^bits entries (none at 0)
};
