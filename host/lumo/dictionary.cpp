/*
 * Keeps keys and values at matching places in two sequences, with an index from a key's name
 * number to its place.
 */
#include "lumo/dictionary.h"

const dvstring* rawdictionary::iterator::operator()() {
  if (!from || next >= from->size()) return nullptr;
  from->yielded = next;
  return &from->keys[next++];
}

void* rawdictionary::operator[](const char* key) const {
  if (!key) return nullptr;
  if (yielded < keys.size() && key == static_cast<const char*>(keys[yielded]))
    return values[yielded];
  const size_t* found = index.find(nameof(key));
  return found ? values[*found] : nullptr;
}

void rawdictionary::enter(const char* key, void* value) {
  if (!key) return;
  const nameid named = nameof(key);
  if (const size_t* found = index.find(named)) {
    values[*found] = value;
    return;
  }
  // The size before the appends is the place that both the key and the value are about to take.
  index.store(named) = values.size();
  keys.emplace_back(key);
  values.push_back(value);
}

void rawdictionary::clear() {
  yielded = 0;
  keys.clear();
  values.clear();
  index.clear();
}
