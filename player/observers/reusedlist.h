// A list that keeps its entries' room when it is emptied, for what the player rebuilds on every
// frame: an entry added again is one used before, whose texts and vectors still hold their
// room, so that a list filled alike on every frame allocates nothing once it has been as long.
// Whoever adds an entry sets the whole of it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

template <class entry>
class reusedlist {
 public:
  // An entry at the end, as it was left when it was last used (a fresh one the first time).
  entry& add() {
    if (used == entries.size()) entries.emplace_back();
    return entries[used++];
  }
  void push_back(entry e) { add() = std::move(e); }
  // An entry at index, the later ones moved on by one.
  entry& insert(size_t index) {
    add();
    std::rotate(begin() + index, end() - 1, end());
    return entries[index];
  }
  void clear() { used = 0; }

  size_t size() const { return used; }
  bool empty() const { return used == 0; }
  entry& operator[](size_t index) { return entries[index]; }
  const entry& operator[](size_t index) const { return entries[index]; }
  const entry& at(size_t index) const {
    if (index >= used) throw std::out_of_range("reusedlist::at");
    return entries[index];
  }
  entry& front() { return entries.front(); }
  const entry& front() const { return entries.front(); }
  entry& back() { return entries[used - 1]; }
  const entry& back() const { return entries[used - 1]; }
  entry* begin() { return entries.data(); }
  entry* end() { return entries.data() + used; }
  const entry* begin() const { return entries.data(); }
  const entry* end() const { return entries.data() + used; }

  friend bool operator==(const reusedlist& a, const reusedlist& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  std::vector<entry> entries;  // the first used are the list's; the others keep their room
  size_t used = 0;
};
