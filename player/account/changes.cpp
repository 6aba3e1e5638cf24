/*
 * Turns writes of settings into net changes. settings::take compares each written value with the
 * one it remembers and merges a difference into a changelist, which keeps one entry per name.
 */
#include "player/account/changes.h"

#include "player/account/telling.h"
#include "player/observers/text.h"

void changelist::merge(const change& c) {
  for (change& known : list)
    if (known.name == c.name) {
      // before stays as first recorded: 1 to 2 and then 2 to 1 leaves 1 on both sides, and items
      // skips it.
      known.after = c.after;
      return;
    }
  list.push_back(c);
}

void changelist::merge(const changelist& other) {
  for (const change& c : other.list) merge(c);
}

std::vector<std::string> changelist::items(bool withbefore) const {
  std::vector<std::string> told;
  for (const change& c : list)
    if (c.before != c.after)
      told.push_back(c.name + "=" + (withbefore ? c.before + "->" : "") + c.after);
  return told;
}

bool settings::take(const record& r, changelist& into) {
  std::string key, name, value;
  if (const auto* d = std::get_if<dsof<const char*>>(&r)) {
    name = printable(d->name ? d->name : "");
    key = "ds " + name;
    value = std::to_string(d->value);
  } else if (const auto* c = std::get_if<cmof<const char*>>(&r)) {
    name = printable(c->name ? c->name : "");
    key = "cm " + name;
    value = quotedtext(c->value ? c->value : "");
  } else {
    return false;
  }
  // A new key starts as an empty string, which is told as "unset".
  std::string& known = values[key];
  if (known != value) {
    into.merge({name, known.empty() ? "unset" : known, value});
    known = value;
  }
  return true;
}
