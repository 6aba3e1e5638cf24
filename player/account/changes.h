// The shared settings (ds, cm) that changed, as the account tells them: each name once, in
// the order it first changed, with its value before and after; a setting written back to the
// value it had is no change.
//
// Both are kept in their own room (reusedlist), so that a setting written on every frame
// allocates nothing once its texts have been as long.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "lumo/record.h"
#include "player/observers/reusedlist.h"

struct change {
  std::string name, before, after;
};

class changelist {
 public:
  // Adds the change of name from before to after, or moves on the after value of the change of
  // that name.
  void merge(std::string_view name, std::string_view before, std::string_view after);
  void merge(const changelist& other);
  // The changes whose value is not what it was before, as "name=after" (or "name=before->after").
  std::vector<std::string> items(bool withbefore) const;
  void clear() { list.clear(); }

 private:
  reusedlist<change> list;
};

// Every shared setting's value as told, to turn writes into changes.
class settings {
 public:
  // Adds the change that a ds or cm record makes to into; false for any other record.
  bool take(const record& r, changelist& into);

 private:
  // By name as told, the value as told, for the integers and the texts apart.
  std::map<std::string, std::string, std::less<>> integers, texts;
  std::string name, value;  // a record's, as told, being worked out
};
