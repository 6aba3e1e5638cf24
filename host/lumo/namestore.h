// A store of values by interned name (names.h): the numbers in a small open-addressing table,
// so that a look-up hashes no text. Values move as others are added; what must stay in place
// (a text handed out until it changes) is kept behind a pointer. Values are only removed all at
// once.
#pragma once

#include <cstdint>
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
      if (items[held - 1].name == name) return &items[held - 1].held;
    }
  }
  // The value under name, made as value() when there is none.
  value& store(nameid name) {
    if (value* found = find(name)) return *found;
    if (2 * (items.size() + 1) > slots.size()) grow();
    items.push_back({name, value()});
    place(items.size() - 1);
    return items.back().held;
  }
  // In the order first stored.
  size_t size() const { return items.size(); }
  nameid nameat(size_t index) const { return items[index].name; }
  const value& valueat(size_t index) const { return items[index].held; }
  void clear() {
    items.clear();
    slots.clear();
    bits = 0;
  }

 private:
  struct item {
    nameid name;
    value held;
  };
  // The first slot to try: the high bits of the number times a large odd number.
  size_t spread(nameid name) const { return (name * 0x9e3779b1u) >> (32 - bits); }
  void place(size_t index) {
    size_t at = spread(items[index].name);
    while (slots[at] != 0) at = (at + 1) & (slots.size() - 1);
    slots[at] = static_cast<std::uint32_t>(index + 1);
  }
  void grow() {
    bits = bits == 0 ? 3 : bits + 1;
    slots.assign(size_t{1} << bits, 0);
    for (size_t i = 0; i < items.size(); ++i) place(i);
  }

  std::vector<item> items;           // in the order stored
  std::vector<std::uint32_t> slots;  // 1 + the index of a name, or 0 for none
  int bits = 0;                      // slots has 2^bits entries (none at 0)
};
