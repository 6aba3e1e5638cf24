#include "lumo/dictionary.h"

const dvstring* rawdictionary::iterator::operator()() {
  if (!from || next >= from->entries.size()) return nullptr;
  return &from->entries[next++].key;
}

void* rawdictionary::operator[](const char* key) const {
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
  entries.clear();
  index.clear();
}
