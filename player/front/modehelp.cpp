#include "player/front/modehelp.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "player/observers/text.h"
#include "player/run/session.h"

namespace {

// The sample's modes, by their characters, with a title each.
const struct {
  const char* modes;
  const char* title;
  const char* listed;  // how the list of modes names it (in no mode)
} modetitles[] = {
    {"b", "shared flags", "b flags"},
    {"c", "macros", "c macros"},
    {"d", "colour of scene:5", "d colour"},
    {"f", "flip and focus", "f flip"},
    {"g", "the walker", "g walker"},
    {"i", "restart", "i restart"},
    {"l", "lecture", "l lecture"},
    {"o", "overlay", "o overlay"},
    {"p", "effects", "p effects"},
    {"r", "reset and runs", "r reset"},
    {"s", "slides", "s slides"},
    {"t", "text", "t text"},
    {"v", "view flags", "v view"},
    {"w", "water", "w water"},
    {"x", "show or hide a child", "x show/hide"},
    {"az0123456789", "texture", "a z 0-9 texture"},
};

constexpr const char* texturemodes = "az0123456789";

// clang-format off
// The keys whose action is code. A row with no keys is a note of the help alone.
const keyrow rows[] = {
    {"b", "a",          claim::flag,    "displace:a",    "a=displace:a"},
    {"b", "z",          claim::flag,    "displace:z",    "z=displace:z"},
    {"b", "0123456789", claim::flag,    "%c",            "0-9=a,z and flag N"},
    {"b", "*",          claim::flag,    "@b:%c",         nullptr},
    {"c", "*",          claim::macro,   "@c:%c",         nullptr},
    {"d", "b",          claim::effect,  "scene:5",       "b=color-blue"},
    {"d", "c",          claim::effect,  "scene:5",       "c=color-color"},
    {"d", "i",          claim::effect,  "scene:5",       "i=color-id"},
    {"d", "x",          claim::effect,  "scene:5",       "x=color-mix"},
    {"d", "r",          claim::effect,  "scene:5",       "r=color-red"},
    {"d", "e",          claim::effect,  "scene:5",       "e=again"},
    {"d", "0123456789", claim::effect,  "scene:%c",      "0-9=scene:N"},
    {"f", "rs",         claim::flag,    "focus:stop",    "r s=focus:stop"},
    {"f", "0123456789", claim::integer, "focus",         "0-9=flip, focus N"},
    {"g", "adeqwz",     claim::walk,    "",              "a d e q w z=walk"},
    {"g", "c",          claim::macro,   "@f:0",          "c=f:0"},
    {"g", "r",          claim::flag,    "radar",         "r=radar"},
    {"g", "s",          claim::integer, "shoot",         "s=shoot"},
    {"g", "x",          claim::child,   "game",          "x=game as walker"},
    {"g", "",           claim::walk,    "",              "others to the walker"},
    {"i", "0123456789", claim::restart, "scene:%c",      "0-9=scene:N for 10"},
    {"l", "*",          claim::child,   "@l:%c",         nullptr},
    {"o", "a123456789", claim::text,    "overlay",       "a 1-9=overlay"},
    {"o", "0",          claim::text,    "overlay",       "0=nil"},
    {"o", "f",          claim::text,    "overlay:floor", "f=floor and wall"},
    {"o", "w",          claim::text,    "overlay:wall",  "w=wall"},
    {"p", "0i",         claim::alias,   "effect",       "0 i=color-id", "color-id"},
    {"p", "b",          claim::alias,   "effect",       "b=color-blue", "color-blue"},
    {"p", "c",          claim::alias,   "effect",       "c=color-color", "color-color"},
    {"p", "r",          claim::alias,   "effect",       "r=color-red", "color-red"},
    {"p", "x",          claim::alias,   "effect",       "x=color-mix", "color-mix"},
    {"p", "dw",         claim::text,    "wall:fx",       "d w=wall:fx"},
    {"p", "f",          claim::text,    "floor:fx",      "f=floor:fx"},
    {"p", "m",          claim::text,    "walk:fx",       "m=walk:fx"},
    {"p", "123456789",  claim::effect,  "scene:%c",      "1-9=scene:N"},
    {"r", "a",          claim::reset,   "",              "a=reset"},
    {"r", "123456789",  claim::flag,    "run:%c",        "1-9=run:N"},
    {"s", "*",          claim::child,   "@s:%c",         nullptr},
    {"t", "x",          claim::flag,    "@t:x",          "x=caption off"},
    {"t", "m",          claim::flag,    "@t:m",          "m=status line off"},
    {"t", "*",          claim::child,   "@t:%c",         nullptr},
    {"v", "a",          claim::integer, "flip",          "a=flip"},
    {"v", "p",          claim::integer, "focus",         "p=flip, focus 4"},
    {"v", "s",          claim::flag,    "mode:shift",    "s=mode:shift"},
    {"v", "*",          claim::flag,    "@v:%c",         nullptr},
    {"w", "b",          claim::macro,   "npbwfmnw",      "b=blue wall, floor, walk"},
    {"w", "r",          claim::macro,   "nprwfmnw",      "r=red wall, floor, walk"},
    {"w", "i",          claim::macro,   "npiwfmnw",      "i=id wall, floor, walk"},
    {"w", "m",          claim::macro,   "npmwfnw",       "m=effect to wall, floor, walk"},
    {"w", "x",          claim::macro,   "nprmnpbfnwenxwnw", "x=red walk, blue floor, water"},
    {"w", "z",          claim::macro,   ":pxmbf:we:xw:w",   "z=mix walk, blue floor, water"},
    {"w", "*",          claim::flag,    "@w:%c",         nullptr},
    {"x", "*",          claim::child,   "@x:%c",         nullptr},
    {"x", "",           claim::child,   "",              "v also restarts the slides"},
    {texturemodes, "0123456789", claim::texture, "scene:%c",    "0-9=scene:N"},
    {texturemodes, "b",          claim::text,    "floor:tx",    "b=floor:tx"},
    {texturemodes, "u",          claim::text,    "wall:tx",     "u=wall:tx"},
    {texturemodes, "h",          claim::text,    "hall",        "h=hall"},
    {texturemodes, "e",          claim::texture, "lecture/eca", "e=lecture/eca"},
    {texturemodes, "v",          claim::texture, "lecture/qem", "v=lecture/qem"},
    {texturemodes, "f",          claim::texture, "flag",        "f=flag"},
    {texturemodes, "m",          claim::texture, "morph",       "m=morph"},
    {texturemodes, "k",          claim::texture, "knot",        "k=knot"},
    {texturemodes, "s",          claim::texture, "spectrum",    "s=spectrum"},
    {texturemodes, "w",          claim::texture, "water",       "w=water"},
    {texturemodes, "x",          claim::texture, "x",           "x=x"},
};
// clang-format on

bool among(char c, std::string_view set) {
  return c != '\0' && set.find(c) != std::string_view::npos;
}

// Whether a key of mode is a key of one of its rows that lists it by name.
bool listed(char mode, char c) {
  return std::any_of(std::begin(rows), std::end(rows), [&](const keyrow& row) {
    return among(mode, row.modes) && std::string_view(row.keys) != "*" && among(c, row.keys);
  });
}

}  // namespace

std::span<const keyrow> keyrows() {
  return rows;
}

std::string claimname(const keyrow& row, char c, const aliasreader& alias) {
  std::string name = row.name;
  if (const size_t at = name.find("%c"); at != std::string::npos) name.replace(at, 2, 1, c);
  if (!name.starts_with('@')) return name;
  name.erase(0, 1);
  return alias(name).value_or(name);
}

std::optional<char> modeofmeta(const std::optional<std::string>& metac) {
  if (!metac || metac->size() != 1) return std::nullopt;
  const char c = (*metac)[0];
  return c == '-' || c == ':' ? 'n' : c;
}

std::optional<char> modeafter(const std::optional<std::string>& metac,
                              const std::optional<std::string>& metao, bool plainkey) {
  const std::optional<char> found = modeofmeta(metac);
  if (found != 'n' || !plainkey || !metao || metao->size() != 1) return found;
  const char key = (*metao)[0];
  return among(key, "n:;") ? 'n' : key;
}

bool plainkey(const std::string& kind, const std::string& value) {
  return kind == "key" && value.size() == 1;
}

std::vector<std::string> scenehelp(bool plainkey) {
  if (auto mode = modeafter(session::sharedtext("meta:c"), session::sharedtext("meta:o"), plainkey))
    return modehelp(*mode, session::alias);
  return {"the scene shows no command mode"};
}

std::vector<std::string> modehelp(char mode, const aliasreader& alias) {
  if (mode == 'n') {
    std::vector<std::string> items{"no mode: a character chooses one"};
    for (const auto& m : modetitles) items.push_back(m.listed);
    return items;
  }
  const auto* title = std::find_if(std::begin(modetitles), std::end(modetitles),
                                   [&](const auto& m) { return among(mode, m.modes); });
  std::vector<std::string> items{
      "mode " + printable(std::string(1, mode)) + ": " +
      (title != std::end(modetitles) ? title->title : "no commands, keys go to the scene")};
  for (const keyrow& row : rows) {
    if (!among(mode, row.modes)) continue;
    if (row.does) {
      items.push_back(row.does);
      continue;
    }
    // Each key that the alias table names for the mode and no other row lists.
    for (int c = '!'; c < 0x7f; ++c) {
      const char key = static_cast<char>(c);
      if (among(key, "n:;") || listed(mode, key)) continue;
      const std::string name = std::string(1, mode) + ":" + key;
      if (auto named = alias(name)) items.push_back(std::string(1, key) + "=" + printable(*named));
    }
  }
  if (mode != 'n') items.push_back("n : ; space leave");
  return items;
}
