// Dictionaries keyed by text, as a scene's keyed children are kept. Iteration follows the
// order in which keys were first entered; replacing a key's value keeps its place.
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "lumo/dvstring.h"
#include "lumo/namestore.h"
#include "platform/api.h"

class LUMO_API rawdictionary {
 public:
  struct entry {
    const dvstring& key;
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
  size_t size() const { return values.size(); }
  entry at(size_t index) const { return {keys[index], values[index]}; }
  void clear();

 private:
  std::deque<dvstring> keys;  // a deque keeps the keys in place as entries are added
  std::vector<void*> values;  // side by side, for the walk over a scene's children each frame
  namestore<size_t> index;    // the place of each key
  // The place of the key that an iterator yielded last. A walk looks each yielded key up
  // again; the key's own text is found by its address alone. Only a hint: any other text is
  // looked up by its name.
  mutable size_t yielded = 0;
};

template <class value>
class dictionary : public rawdictionary {
 public:
  value* operator[](const char* key) const {
    return static_cast<value*>(rawdictionary::operator[](key));
  }
  value* valueat(size_t index) const { return static_cast<value*>(at(index).value); }
};
