/*
 * Reads the command mode from a status line and lists what the characters do in that mode. The
 * line is parsed backwards from its end, so the text before the number does not matter. The help
 * comes from a fixed table with a row for each group of modes, and where the row allows it, from
 * the scene's aliases, asked for one character at a time through the reader passed in.
 */
#include "player/console/modehelp.h"

#include <cctype>

#include "player/observers/text.h"

namespace {

struct moderow {
  const char* modes;  // the mode characters the row is for
  const char* title;
  // Unused places are null and are passed over when the help is built. The row for no mode fills
  // all 16, so one more command there needs a larger array.
  const char* own[16];  // the commands that are not read from the alias table
  // In the rows that set this, own already describes these characters, and listing their aliases
  // too would tell them twice.
  const char* skipped;  // characters whose alias the mode does not read
  bool aliases;         // whether the mode's characters name their targets by alias
};

// The sample's modes: what each character does, where the alias table does not say it.
const moderow moderows[] = {
    {"n",
     "no mode: a character chooses one",
     {"b flags", "c macros", "d colour", "f flip", "g walker", "i restart", "l lecture",
      "o overlay", "p effects", "r reset", "s slides", "t text", "v view", "w water", "x show/hide",
      "a z 0-9 texture"},
     "",
     false},
    {"b",
     "shared flags",
     {"a=displace:a", "z=displace:z", "0-9=a,z and flag N"},
     "az0123456789",
     true},
    {"c", "macros", {}, "", true},
    {"d",
     "colour of scene:5",
     {"b=color-blue", "c=color-color", "i=color-id", "x=color-mix", "r=color-red", "e=again",
      "0-9=scene:N"},
     "",
     false},
    {"f", "flip and focus", {"r s=focus:stop", "0-9=flip, focus N"}, "", false},
    {"g",
     "the walker",
     {"a d e q w z=walk", "c=f:0", "r=radar", "s=shoot", "x=game as walker",
      "others to the walker"},
     "",
     false},
    {"i", "restart", {"0-9=scene:N for 10"}, "", false},
    {"l", "lecture", {}, "", true},
    {"o", "overlay", {"a 1-9=overlay", "0=nil", "f=floor and wall", "w=wall"}, "", false},
    {"p",
     "effects",
     {"0 i=color-id", "b=color-blue", "c=color-color", "r=color-red", "x=color-mix", "d w=wall:fx",
      "f=floor:fx", "m=walk:fx", "1-9=scene:N"},
     "",
     false},
    {"r", "reset and runs", {"a=reset", "1-9=run:N"}, "", false},
    {"s", "slides", {}, "", true},
    {"t", "text", {}, "", true},
    {"v", "view flags", {"a=flip", "p=flip, focus 4", "s=mode:shift"}, "aps", true},
    {"w", "water", {"b r i m x z=effect macros"}, "brimxz", true},
    {"x", "show or hide a child", {"v also restarts the slides"}, "", true},
    {"az0123456789",
     "texture",
     {"0-9=scene:N", "b=floor:tx", "u=wall:tx", "h=hall", "e=lecture/eca", "v=lecture/qem",
      "f=flag", "m=morph", "k=knot", "s=spectrum", "w=water", "x=x"},
     "",
     false},
};

bool among(char c, std::string_view set) {
  return set.find(c) != std::string_view::npos;
}

// Gives null for a mode without a row; the help then says that keys go to the scene.
const moderow* rowof(char mode) {
  for (const moderow& row : moderows)
    if (mode && among(mode, row.modes)) return &row;
  return nullptr;
}

}  // namespace

std::optional<char> statusmode(std::string_view text) {
  // From the end: "] (" MODE ") ", with digits (and a sign) back to " [".
  size_t n = text.size();
  // The shortest match, " [3] (x) ", has 9 characters. The length is tested first because n is
  // unsigned, and n - 6 would wrap round on a shorter text.
  if (n < 9 || text.substr(n - 2) != ") " || text.substr(n - 6, 3) != "] (") return std::nullopt;
  size_t i = n - 6;
  while (i > 0 && (std::isdigit(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '-'))
    --i;
  // At least one character must stand between the brackets, and two must be left for " [". In
  // "dossier [12] (x) " the walk stops at the 1, with " [" just before it.
  if (i == n - 6 || i < 2 || text.substr(i - 2, 2) != " [") return std::nullopt;
  return text[n - 3];
}

std::vector<std::string> modehelp(char mode, const aliasreader& alias) {
  const moderow* row = rowof(mode);
  // A mode read from the screen may be a byte that does not print, so it is escaped before it is
  // shown.
  std::string name = mode == 'n' ? "" : "mode " + printable(std::string(1, mode)) + ": ";
  std::vector<std::string> items{name + (row ? row->title : "no commands, keys go to the scene")};
  if (row) {
    for (const char* own : row->own)
      if (own) items.push_back(own);
  }
  if (row && row->aliases) {
    // From '!' to '~', the printable ASCII characters without the blank.
    for (int c = '!'; c < 0x7f; ++c) {
      if (among(static_cast<char>(c), row->skipped)) continue;
      // For mode x and character w the key is "x:w"; if its alias is "water", the item is
      // "w=water". Characters without an alias add nothing.
      std::string key{mode, ':', static_cast<char>(c)};
      if (auto named = alias(key)) items.push_back(key.substr(2) + "=" + printable(*named));
    }
  }
  // Without a mode there is none to leave, so this item is left out.
  if (mode != 'n') items.push_back("n : ; space leave");
  return items;
}
