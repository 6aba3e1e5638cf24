/*
 * Answers questions about the command modes from two constant tables, titles and rows, together
 * with an alias reader that the caller passes in. For live help, scenehelp reads two shared texts,
 * modeafter turns them into a mode, and modehelp walks the rows in table order to build the items.
 * For checking keys one by one, keycases expands the rows into keycase values, which keyline,
 * keybefore, helpitem and claimname turn into text. Both paths use aliaskeys to find which aliased
 * keys a row stands for. No state is kept between calls.
 */
#include "player/front/modehelp.h"

#include <algorithm>
#include <string_view>

#include "player/observers/text.h"
#include "player/run/session.h"
#include "player/script/scripttext.h"

namespace {

// The sample's modes, by their characters, with a title each.
const modetitle titles[] = {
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

// A row with this string matches each of its twelve modes through among(). Its length matters too:
// keycases takes a row with more than one mode character for a texture row and uses just 'a' and
// '7'.
constexpr const char* texturemodes = "az0123456789";

// What a row types first so that its change shows ("%c" the key). The start macro has given
// texture "a" to most texture targets, so those are given "z" first: the texture modes tested
// and shown are 'a' and '7'.
constexpr const char* childshown = "x%cn";             // the child of x mode's same key shown
// Typed from no mode: x chooses the mode, 3 flips the child, n leaves again. Each of these strings
// has to end in no mode, because the next character typed is meant to choose the mode of the row.
constexpr const char* achildshown = "x3n";             // a child shown, which a reset hides
constexpr const char* layoutshown = "x5n";             // scene:5, the layout, shown
// For key 3 this becomes "x3ndrn": scene:3 is shown, then red is chosen, so that the 3 typed next
// in d mode has a colour to give.
constexpr const char* colourchosen = "x%cndrn";        // the child shown and d mode's red chosen
constexpr const char* stagefull = "x01234bdruxn";      // ten children on the stage
constexpr const char* walkershown = "bcngxn";          // the walker shown, the game walking it
constexpr const char* overlayset = "oan";              // the overlay "a"
constexpr const char* effectchosen = "prn";            // p mode's effect red
constexpr const char* wallandeffect = "bwnprn";        // the wall shown, p mode's effect red
constexpr const char* walkerandeffect = "prnbcn";      // p mode's effect red, the walker shown
constexpr const char* watershown = "xwn";              // the water shown
// The 'a' is typed twice because it flips a flag: the first turns displace:a over so that 3 acts
// under it, the second turns it back. The row's own key a then flips it once more, and that is the
// change to be seen.
constexpr const char* wallraised = "bwa3an";           // the wall shown, "a" 3 (set under b a)
constexpr const char* retextured = "z%cn";             // the target given texture z
constexpr const char* wallretextured = "bwnz%cn";      // the wall shown and given texture z
// Both places take the same key: for 3 it reads "x3nz3n".
constexpr const char* childretextured = "x%cnz%cn";    // the child shown and given texture z
constexpr const char* lectureretextured = "l%cnz%cn";  // the lecture shown and given texture z

// Why a key's change does not show in the picture.
constexpr const char* nochild = "the sample has no child scene:6 to scene:9";
constexpr const char* unread = "a shared flag that no scene and no part of the host reads";
constexpr const char* emptyalias =
    "its alias b:p is empty: it flips a flag without a name, which nothing reads";
constexpr const char* chosenonly =
    "it only chooses the effect that d, w, f and m copy: nothing shows until one of them does";
constexpr const char* recoloured =
    "scene:5 takes each colour of d mode when it is chosen: giving it that colour again "
    "changes nothing";
constexpr const char* nocolour =
    "from the start no colour of d mode is chosen: e spreads the unset one, the neutral look "
    "the layout has anyway";
constexpr const char* focusone = "the start macro's f 1 has put the spotlight on place 1 already";
constexpr const char* flipon = "the start macro's v a has turned \"flip\" on already";
constexpr const char* shiftonly =
    "it changes what v mode's digits do next (each also rings its lamp, shift:N): by itself it "
    "shows nothing";
constexpr const char* nomacro = "its macro f:0 is not defined: nothing runs";
constexpr const char* notimedrun = "the layout (scene:5) shows no timed run";
constexpr const char* misnamed =
    "its alias names text/help, which the sample holds as its child \"help\": no child has "
    "that name";

// clang-format off
// The keys whose action is code. A row with no keys is a note of the help alone. A row that
// follows one with the same item sets apart some of its keys for a reason of their own.
const keyrow rows[] = {
    {"b", "a",          claim::flag,    "displace:a",    "a=displace:a", wallraised},
    {"b", "z",          claim::flag,    "displace:z",    "z=displace:z"},
    {"b", "0123456789", claim::flag,    "%c",            "0-9=a,z and flag N"},
    {"b", "*",          claim::flag,    "@b:%c",         nullptr},
    {"b", "p",          claim::flag,    "@b:%c",         nullptr, nullptr, emptyalias},
    {"c", "*",          claim::macro,   "@c:%c",         nullptr, achildshown},
    {"d", "b",          claim::effect,  "scene:5",       "b=color-blue", layoutshown},
    {"d", "c",          claim::effect,  "scene:5",       "c=color-color", layoutshown},
    {"d", "i",          claim::effect,  "scene:5",       "i=color-id", layoutshown},
    {"d", "x",          claim::effect,  "scene:5",       "x=color-mix", layoutshown},
    {"d", "r",          claim::effect,  "scene:5",       "r=color-red", layoutshown},
    {"d", "e",          claim::effect,  "scene:5",       "e=again", nullptr, nocolour},
    {"d", "01234",      claim::effect,  "scene:%c",      "0-9=scene:N", colourchosen},
    {"d", "5",          claim::effect,  "scene:%c",      "0-9=scene:N", nullptr, recoloured},
    {"d", "6789",       claim::effect,  "scene:%c",      "0-9=scene:N", nullptr, nochild},
    {"f", "rs",         claim::flag,    "focus:stop",    "r s=focus:stop", stagefull},
    {"f", "023456789",  claim::integer, "focus",         "0-9=flip, focus N", stagefull},
    {"f", "1",          claim::integer, "focus",         "0-9=flip, focus N", nullptr, focusone},
    {"g", "adeqwz",     claim::walk,    "",              "a d e q w z=walk", walkershown},
    {"g", "up down left right", claim::walk, "",         "arrows=walk", walkershown, nullptr,
                                                                             nullptr, "arrow"},
    {"g", "c",          claim::macro,   "@f:0",          "c=f:0", nullptr, nomacro},
    {"g", "r",          claim::flag,    "radar",         "r=radar"},
    {"g", "s",          claim::integer, "shoot",         "s=shoot", walkershown},
    {"g", "x",          claim::child,   "game",          "x=game as walker"},
    {"g", "",           claim::walk,    "",              "others to the walker"},
    {"i", "01234",      claim::restart, "scene:%c",      "0-9=scene:N for 10", childshown},
    {"i", "5",          claim::restart, "scene:%c",      "0-9=scene:N for 10", nullptr, notimedrun},
    {"i", "6789",       claim::restart, "scene:%c",      "0-9=scene:N for 10", nullptr, nochild},
    {"l", "*",          claim::child,   "@l:%c",         nullptr},
    {"o", "a123456789", claim::text,    "overlay",       "a 1-9=overlay"},
    {"o", "0",          claim::text,    "overlay",       "0=nil", overlayset},
    {"o", "f",          claim::text,    "overlay:floor", "f=floor and wall", overlayset},
    {"o", "w",          claim::text,    "overlay:wall",  "w=wall", overlayset},
    {"p", "0i",         claim::alias,   "effect",        "0 i=color-id", nullptr, chosenonly,
                                                             "color-id"},
    {"p", "b",          claim::alias,   "effect",        "b=color-blue", nullptr, chosenonly,
                                                             "color-blue"},
    {"p", "c",          claim::alias,   "effect",        "c=color-color", nullptr, chosenonly,
                                                             "color-color"},
    {"p", "r",          claim::alias,   "effect",        "r=color-red", nullptr, chosenonly,
                                                             "color-red"},
    {"p", "x",          claim::alias,   "effect",        "x=color-mix", nullptr, chosenonly,
                                                             "color-mix"},
    {"p", "dw",         claim::text,    "wall:fx",       "d w=wall:fx", wallandeffect},
    {"p", "f",          claim::text,    "floor:fx",      "f=floor:fx", effectchosen},
    {"p", "m",          claim::text,    "walk:fx",       "m=walk:fx", walkerandeffect},
    {"p", "1234",       claim::effect,  "scene:%c",      "1-9=scene:N", colourchosen},
    {"p", "5",          claim::effect,  "scene:%c",      "1-9=scene:N", nullptr, recoloured},
    {"p", "6789",       claim::effect,  "scene:%c",      "1-9=scene:N", nullptr, nochild},
    {"r", "a",          claim::reset,   "",              "a=reset"},
    {"r", "123456789",  claim::flag,    "run:%c",        "1-9=run:N", nullptr, unread},
    {"s", "*",          claim::child,   "@s:%c",         nullptr},
    {"t", "x",          claim::flag,    "@t:x",          "x=caption off"},
    {"t", "m",          claim::flag,    "@t:m",          "m=status line off"},
    {"t", "*",          claim::child,   "@t:%c",         nullptr},
    {"t", "h",          claim::child,   "@t:%c",         nullptr, nullptr, misnamed},
    {"v", "a",          claim::integer, "flip",          "a=flip", nullptr, flipon},
    {"v", "p",          claim::integer, "focus",         "p=flip, focus 4", stagefull},
    {"v", "s",          claim::flag,    "mode:shift",    "s=mode:shift", nullptr, shiftonly},
    {"v", "*",          claim::flag,    "@v:%c",         nullptr},
    {"w", "b",          claim::macro,   "npbwfmnw",      "b=blue wall, floor, walk"},
    {"w", "r",          claim::macro,   "nprwfmnw",      "r=red wall, floor, walk"},
    {"w", "i",          claim::macro,   "npiwfmnw",      "i=id wall, floor, walk"},
    {"w", "m",          claim::macro,   "npmwfnw",       "m=effect to wall, floor, walk",
                                                             effectchosen},
    {"w", "x",          claim::macro,   "nprmnpbfnwenxwnw", "x=red walk, blue floor, water"},
    {"w", "z",          claim::macro,   ":pxmbf:we:xw:w",   "z=mix walk, blue floor, water"},
    {"w", "*",          claim::flag,    "@w:%c",         nullptr, watershown},
    {"x", "*",          claim::child,   "@x:%c",         nullptr},
    {"x", "6789",       claim::child,   "@x:%c",         nullptr, nullptr, nochild},
    {"x", "",           claim::child,   "",              "v also restarts the slides"},
    {texturemodes, "012345",     claim::texture, "scene:%c",    "0-9=scene:N", childretextured},
    {texturemodes, "6789",       claim::texture, "scene:%c",    "0-9=scene:N", nullptr, nochild},
    {texturemodes, "b",          claim::text,    "floor:tx",    "b=floor:tx", retextured},
    {texturemodes, "u",          claim::text,    "wall:tx",     "u=wall:tx", wallretextured},
    {texturemodes, "h",          claim::text,    "hall",        "h=hall", retextured},
    {texturemodes, "e",          claim::texture, "lecture/eca", "e=lecture/eca", lectureretextured},
    {texturemodes, "v",          claim::texture, "lecture/qem", "v=lecture/qem", lectureretextured},
    {texturemodes, "f",          claim::texture, "flag",        "f=flag", childretextured},
    {texturemodes, "m",          claim::texture, "morph",       "m=morph", childretextured},
    {texturemodes, "k",          claim::texture, "knot",        "k=knot", childretextured},
    {texturemodes, "s",          claim::texture, "spectrum",    "s=spectrum", childretextured},
    {texturemodes, "w",          claim::texture, "water",       "w=water", childretextured},
    {texturemodes, "x",          claim::texture, "x",           "x=x", childretextured},
};
// clang-format on

bool among(char c, std::string_view set) {
  // A NUL belongs to no set, and an empty set holds nothing, so a row whose keys are "" matches no
  // key.
  return c != '\0' && set.find(c) != std::string_view::npos;
}

// The whole string has to be the star; a star among other characters would be an ordinary key.
bool allkeys(const keyrow& row) {
  return std::string_view(row.keys) == "*";
}

// Whether a key of mode is a key of one of its rows that lists it by name.
bool listed(char mode, char c) {
  // The whole table is scanned, so a key may be set apart before or after the "*" row of its mode:
  // x mode's "6789" stands after it and still takes those keys from it.
  return std::any_of(std::begin(rows), std::end(rows), [&](const keyrow& row) {
    // Rows of a named event are passed over since their keys are words: "up down left right"
    // searched by character would claim letters such as u and p in g mode.
    return among(mode, row.modes) && !row.event && !allkeys(row) && among(c, row.keys);
  });
}

// The characters of a row in mode whose items the alias table gives: all that it names and no
// other row lists for a "*" row, else the row's own.
std::vector<char> aliaskeys(const keyrow& row, char mode, const aliasreader& alias) {
  std::vector<char> keys;
  // Runs over printable ASCII from '!' to '~', so a blank or a control character is never a key
  // here, and the result is in character order, not in the order of row.keys.
  for (int c = '!'; c < 0x7f; ++c) {
    const char key = static_cast<char>(c);
    // The two kinds of row skip on different grounds: a "*" row skips n, ':' and ';' and each key
    // that is listed by name, a row with named keys skips all but those. In x mode '6' is thus
    // passed over for the "*" row and kept for the "6789" row.
    if (allkeys(row) ? among(key, "n:;") || listed(mode, key) : !among(key, row.keys)) continue;
    // Looks up "x:w" for mode x and key w. The test is whether an alias exists, not whether it has
    // text, so an empty one still yields its key.
    if (alias(std::string(1, mode) + ":" + key)) keys.push_back(key);
  }
  return keys;
}

// The words of text, split at blanks.
std::vector<std::string> words(std::string_view text) {
  std::vector<std::string> found;
  while (!text.empty()) {
    const size_t end = text.find(' ');
    // A blank at the front gives end 0 and adds no word, so leading or doubled blanks make no
    // empty words.
    if (end != 0) found.emplace_back(text.substr(0, end));
    // The last word has no blank after it. Leaving here is needed: npos + 1 wraps to 0, so the
    // next line would remove nothing and the loop would not end.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return found;
}

// text with each "%c" replaced by the key.
std::string withkey(std::string text, const std::string& key) {
  // The search goes on from the place just filled. With key w, "x%cnz%cn" is filled at 1, giving
  // "xwnz%cn", then at 4, giving "xwnzwn".
  for (size_t at = text.find("%c"); at != std::string::npos; at = text.find("%c", at))
    text.replace(at, 2, key);
  return text;
}

}  // namespace

// The span looks into a static array, so it and the row pointers taken from it stay valid after
// the call.
std::span<const keyrow> keyrows() {
  return rows;
}

std::span<const modetitle> modetitles() {
  return titles;
}

// The cases come in table order, then by mode, then by key. Each points to its row in the static
// table instead of copying it.
std::vector<keycase> keycases(const aliasreader& alias) {
  std::vector<keycase> cases;
  for (const keyrow& row : rows) {
    // The texture row "012345" gives twelve cases, six keys in each of 'a' and '7', instead of 72
    // for its twelve modes.
    const std::string_view modes = std::string_view(row.modes).size() > 1 ? "a7" : row.modes;
    for (char mode : modes) {
      // Tested first because an event's keys must be split at blanks, not taken by character: the
      // arrow row of g mode gives four cases.
      if (row.event) {
        for (const std::string& value : words(row.keys)) cases.push_back({mode, value, &row});
      } else if (allkeys(row)) {
        // These keys depend on what the alias reader answers now, so the number of cases can
        // differ between calls.
        for (char key : aliaskeys(row, mode, alias)) cases.push_back({mode, {key}, &row});
      } else {
        // Keys named in a row become cases without asking the alias table. A note row, whose keys
        // are empty, gives none, since the loop meets the terminator at once.
        for (const char* k = row.keys; *k; ++k) cases.push_back({mode, {*k}, &row});
      }
    }
  }
  return cases;
}

std::string keyline(const keycase& k) {
  return eventline(k.row->event ? k.row->event : "key", k.key);
}

// For key 2 of i mode, "x%cn" becomes "x2n".
std::string keybefore(const keycase& k) {
  return k.row->before ? withkey(k.row->before, k.key) : "";
}

std::string helpitem(const keycase& k, const aliasreader& alias) {
  // A fixed item speaks for its whole row, so each digit of d mode returns "0-9=scene:N", and the
  // alias reader is not called.
  if (k.row->does) return k.row->does;
  return k.key + "=" + printable(alias(std::string(1, k.mode) + ":" + k.key).value_or(""));
}

// The key goes in before the alias is read, since the lookup needs the full name: "@x:%c" with w
// becomes "@x:w", then "x:w", then "water".
std::string claimname(const keycase& k, const aliasreader& alias) {
  std::string name = withkey(k.row->name, k.key);
  if (!name.starts_with('@')) return name;
  name.erase(0, 1);
  return alias(name).value_or(name);
}

std::optional<char> modeofmeta(const std::optional<std::string>& metac) {
  // Unset, empty and longer texts all end here, so the first character read below exists.
  if (!metac || metac->size() != 1) return std::nullopt;
  const char c = (*metac)[0];
  return c == '-' || c == ':' ? 'n' : c;
}

std::optional<char> modeafter(const std::optional<std::string>& metac,
                              const std::optional<std::string>& metao, bool plainkey) {
  const std::optional<char> found = modeofmeta(metac);
  // An empty optional also differs from 'n', so an unknown mode is returned as unknown. With "-"
  // and "x" after a plain key the code goes on and yields 'x'; with "x" and "w" it returns 'x'
  // here.
  if (found != 'n' || !plainkey || !metao || metao->size() != 1) return found;
  const char key = (*metao)[0];
  // A character without commands is returned like the rest; modehelp then heads its help with "no
  // commands".
  return among(key, "n:;") ? 'n' : key;
}

bool plainkey(const std::string& kind, const std::string& value) {
  // A character encoded in several bytes fails the size test, as a key's name does.
  return kind == "key" && value.size() == 1;
}

std::vector<std::string> scenehelp(bool plainkey) {
  // The flag must describe the same key as the two shared texts. One left from another event would
  // let a named key's first letter pass for a mode, or miss a mode just chosen.
  if (auto mode = modeafter(session::sharedtext("meta:c"), session::sharedtext("meta:o"), plainkey))
    return modehelp(*mode, session::alias);
  return {"the scene shows no command mode"};
}

std::vector<std::string> modehelp(char mode, const aliasreader& alias) {
  // Returns early, so the loop over the rows runs for a chosen mode alone.
  if (mode == 'n') {
    std::vector<std::string> items{"no mode: a character chooses one"};
    for (const auto& m : titles) items.push_back(m.listed);
    return items;
  }
  const auto* title = std::find_if(std::begin(titles), std::end(titles),
                                   [&](const auto& m) { return among(mode, m.modes); });
  // A mode without a title is no error: the heading says so, no row matches it, and just the line
  // on leaving follows.
  std::vector<std::string> items{
      "mode " + printable(std::string(1, mode)) + ": " +
      (title != std::end(titles) ? title->title : "no commands, keys go to the scene")};
  for (const keyrow& row : rows) {
    if (!among(mode, row.modes)) continue;
    // Rows with an item of their own are shown without asking the alias table. Note rows such as
    // "others to the walker" reach the help this way, though they have no keys.
    if (row.does) {
      // Compares with the last item alone, so rows that share an item must stand next to each
      // other, as d mode's three for "0-9=scene:N" do. The heading ensures that there is a last
      // item.
      if (items.back() != row.does) items.push_back(row.does);
      continue;
    }
    // Keys set apart in a later row, such as p in b mode, come after those of the "*" row, and
    // those without an alias are left out.
    for (char key : aliaskeys(row, mode, alias))
      items.push_back(helpitem({mode, {key}, &row}, alias));
  }
  if (mode != 'n') items.push_back("n : ; space leave");
  return items;
}
