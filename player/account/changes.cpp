/*
 * Turns writes of shared settings into a list of net changes. settings::take renders each write as
 * text, compares it with the value it remembers for that name, and merges a difference into the
 * changelist its caller passes.
 */
#include "player/account/changes.h"

#include <charconv>

#include "player/account/telling.h"
#include "player/observers/text.h"

void changelist::merge(std::string_view name, std::string_view before, std::string_view after) {
  for (change& known : list)
    if (known.name == name) {
      // The first before value stays: 1 to 2 and then 2 to 3 becomes 1 to 3. A further write of 1
      // makes both ends equal, and items leaves the entry out.
      known.after.assign(after);
      return;
    }
  change& added = list.add();
  added.name.assign(name);
  added.before.assign(before);
  added.after.assign(after);
}

void changelist::merge(const changelist& other) {
  for (const change& c : other.list) merge(c.name, c.before, c.after);
}

std::vector<std::string> changelist::items(bool withbefore) const {
  std::vector<std::string> told;
  for (const change& c : list)
    if (c.before != c.after)
      told.push_back(c.name + "=" + (withbefore ? c.before + "->" : "") + c.after);
  return told;
}

bool settings::take(const record& r, changelist& into) {
  std::map<std::string, std::string, std::less<>>* values = nullptr;
  const char* raw = nullptr;
  if (const auto* d = std::get_if<dsof<const char*>>(&r)) {
    values = &integers;
    raw = d->name;
    char digits[16];
    value.assign(digits, std::to_chars(digits, digits + sizeof digits, d->value).ptr);
  } else if (const auto* c = std::get_if<cmof<const char*>>(&r)) {
    values = &texts;
    raw = c->name;
    value.clear();
    appendquoted(value, c->value ? c->value : "");
  } else {
    return false;
  }
  name.clear();
  appendprintable(name, raw ? raw : "");
  auto known = values->find(name);
  if (known == values->end()) known = values->emplace(name, std::string()).first;
  if (known->second != value) {
    // An entry made just above is still empty, so the first write of a name is told as a change
    // from "unset".
    into.merge(name, known->second.empty() ? "unset" : known->second, value);
    known->second.assign(value);
  }
  return true;
}
