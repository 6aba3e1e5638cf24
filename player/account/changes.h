// The shared settings (ds, cm) that changed, as the account tells them: each name once, in
// the order it first changed, with its value before and after; a setting written back to the
// value it had is no change.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "lumo/record.h"

struct change {
  std::string name, before, after;
};

class changelist {
 public:
  // Adds c, or moves on the after value of the change of that name.
  void merge(const change& c);
  void merge(const changelist& other);
  // The changes whose value is not what it was before, as "name=after" (or "name=before->after").
  std::vector<std::string> items(bool withbefore) const;
  void clear() { list.clear(); }

 private:
  std::vector<change> list;
};

// Every shared setting's value as told, to turn writes into changes.
class settings {
 public:
  // Adds the change that a ds or cm record makes to into; false for any other record.
  bool take(const record& r, changelist& into);

 private:
  std::map<std::string, std::string> values;  // "ds NAME" or "cm NAME" -> the value as told
};
