/*
 * Keeps values in a deque in the order of first entry, with a text index from each key to its
 * position there. A walk leaves its last entry in yielded, which operator[] compares by address
 * before it searches the index.
 */
#include "lumo/dictionary.h"

const dvstring* rawdictionary::iterator::operator()() {
  if (!from || next >= from->entries.size()) return nullptr;
  from->yielded = &from->entries[next++];
  return &from->yielded->key;
}

void* rawdictionary::operator[](const char* key) const {
  if (key && yielded && key == static_cast<const char*>(yielded->key)) return yielded->value;
  const size_t* found = textfind(index, key);
  return found ? entries[*found].value : nullptr;
}

void rawdictionary::enter(const char* key, void* value) {
  if (!key) return;
  if (size_t* found = textfind(index, key)) {
    entries[*found].value = value;
    return;
  }
  index.emplace(key, entries.size());
  entries.push_back({dvstring(key), value});
}

void rawdictionary::clear() {
  // The hint points into entries, so it must not outlive them.
  yielded = nullptr;
  entries.clear();
  index.clear();
}
