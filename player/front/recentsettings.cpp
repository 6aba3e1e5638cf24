/*
 * Keeps a short list of settings by taking a known one out of its old place and putting it back at
 * the front with its new value.
 */
#include "player/front/recentsettings.h"

#include <algorithm>

#include "player/observers/text.h"

namespace {

constexpr size_t kept = 32;

}  // namespace

void recentsettings::take(const record& r) {
  std::string name, value;
  if (const auto* d = std::get_if<dsof<const char*>>(&r)) {
    name = d->name ? d->name : "";
    value = std::to_string(d->value);
  } else if (const auto* c = std::get_if<cmof<const char*>>(&r)) {
    name = c->name ? c->name : "";
    value = c->value ? printable(c->value) : "null";
  } else {
    return;
  }
  // Matched in its printed form, whatever the kind of record, so a ds and a cm of one name share
  // an entry.
  name = printable(name);
  auto same =
      std::find_if(changed.begin(), changed.end(), [&](const auto& c) { return c.first == name; });
  if (same != changed.end()) changed.erase(same);
  changed.emplace_front(name, value);
  if (changed.size() > kept) changed.pop_back();
}

std::vector<std::string> recentsettings::items() const {
  std::vector<std::string> all;
  for (const auto& [name, value] : changed) all.push_back(name + "=" + value);
  return all;
}
