// Dictionaries keyed by text, as a scene's keyed children are kept. Iteration follows the
// order in which keys were first entered; replacing a key's value keeps its place.
#pragma once

#include <cstddef>
#include <deque>

#include "lumo/dvstring.h"
#include "lumo/textmap.h"
#include "platform/api.h"

class LUMO_API rawdictionary {
 public:
  struct entry {
    dvstring key;
    void* value;
  };

  // Yields each key once, in the dictionary's order, then null. Neither searching nor
  // reading changes the dictionary.
  class LUMO_API iterator {
   public:
    explicit iterator(const rawdictionary* dictionary) : from(dictionary) {}
    const dvstring* operator()();

   private:
    const rawdictionary* from;
    size_t next = 0;
  };

  iterator search() const { return iterator(this); }
  // The value stored under key; null when key is null or absent.
  void* operator[](const char* key) const;
  // Stores value under key, replacing an earlier value in place.
  void enter(const char* key, void* value);
  size_t size() const { return entries.size(); }
  const entry& at(size_t index) const { return entries[index]; }
  void clear();

 private:
  std::deque<entry> entries;  // a deque keeps the keys in place as entries are added
  textmap<size_t> index;
  // The entry whose key an iterator yielded last. A walk looks each yielded key up again;
  // the key's own text is found by its address, without hashing. Only a hint: any other
  // text is looked up in the index.
  mutable const entry* yielded = nullptr;
};

template <class value>
class dictionary : public rawdictionary {
 public:
  value* operator[](const char* key) const {
    return static_cast<value*>(rawdictionary::operator[](key));
  }
  value* valueat(size_t index) const { return static_cast<value*>(at(index).value); }
};
