// The help of the sample dossier's command modes, for every live front (the console, the
// presenter): which mode the scene is in and what each key of that mode does.
//
// What the scene itself holds is read from it at run time, through the host: its mode from the
// shared text "meta:c" that it publishes on every event, the names its alias table gives the
// keys of a mode ("x:w" is "water"), its macros' texts ("c:3"). What only its code knows, the
// keys whose action is code and not an alias, stands in one table here (keyrows), each row
// with the change it claims in a form a test checks against the trace: a test types every
// key of every row in its mode and fails when the trace does not show that change. Each row
// also says from which state its change shows in the drawn frame, or why it shows nothing
// there; a test under wine draws every key so (tests/windows/everykey_test.cpp), and the
// picture manual shows each (make manual).
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

// What a key's command changes, as the trace shows it. NAME is the row's name with "%c" the key;
// a name that starts with '@' is read from the alias table first ("@x:%c" is the child that the
// alias "x:c" names).
enum class claim {
  flag,     // the shared flag NAME flips (a ds record of NAME)
  integer,  // the shared integer NAME is written (a ds record)
  text,     // the shared text NAME is written (a cm record)
  child,    // the child NAME is shown or hidden (a dump's "excluded" of it flips)
  texture,  // the option "tx" of the child NAME becomes the mode's character (a dump)
  effect,   // the option "fx" of the child NAME is set (a dump)
  restart,  // the timed run of the child NAME starts again (no record: a dump changes nothing)
  macro,    // the text NAME is replayed through the scene, character by character (its
            // "meta:o" records spell it)
  alias,    // the scene's alias NAME becomes value (a later key that copies it shows it: p's
            // colours are copied into "wall:fx" by its 'w')
  walk,     // the walker starts or stops walking (walk records follow while a walker is set)
  reset,    // every child hidden (a dump)
};

// Reads the main scene's alias table (session::alias): the alias of a key, none without one.
using aliasreader = std::function<std::optional<std::string>(const std::string& key)>;

struct keyrow {
  const char* modes;  // the modes the row is for ("az0123456789": the texture modes)
  // The keys of the row; "*" for every key that the alias table names and no other row lists;
  // for a row of a named event, its values, one a word ("up down left right").
  const char* keys;
  claim what;
  const char* name;  // what the claim is about (see above)
  // The help's item for the row ("a=displace:a"); null: "KEY=NAME" for each of its keys that the
  // alias table names.
  const char* does;
  // What is typed first, in no mode and ending in none, so that the change shows in the picture
  // ("x%cn": the child that x mode shows by the same key is shown first); null: nothing.
  const char* before = nullptr;
  // Why the change does not show in the picture (on the default host, from the row's starting
  // state); null: it shows.
  const char* unseen = nullptr;
  const char* value = nullptr;  // an alias claim's value
  const char* event = nullptr;  // the kind of the named event whose values the keys are
};

// The keys whose action is code, by mode, in the order the help shows them.
std::span<const keyrow> keyrows();

// The modes that have commands, each with its title.
struct modetitle {
  const char* modes;   // its characters ("az0123456789": the texture modes)
  const char* title;   // what its help is headed with
  const char* listed;  // how the list of modes names it (in no mode)
};
std::span<const modetitle> modetitles();

// One key of a row in one of its modes: a character (a "key" event), or a value of the row's
// named event.
struct keycase {
  char mode;
  std::string key;
  const keyrow* row;
};

// Every key of every row, in the modes of its row (the texture modes by one letter and one
// digit, 'a' and '7'): each key it lists, or for a "*" row each key that the alias table names
// for the mode and no other row lists.
std::vector<keycase> keycases(const aliasreader& alias);
// The script line that types the key ("key w", "event arrow up").
std::string keyline(const keycase& k);
// What its row types first for it (before, "%c" the key), or "".
std::string keybefore(const keycase& k);
// The help's item for it ("w=water", "0-9=scene:N").
std::string helpitem(const keycase& k, const aliasreader& alias);

// The mode and its help, one item each: the mode's name, then its keys (from keyrows and,
// for the rows without an item of their own, each key that its alias names, as "c=NAME"), then
// how to leave the mode. A row that sets apart some keys of the row before it, for a reason of
// their own, repeats that row's item, which the help tells once. alias: the main scene's alias
// table (session::alias). Mode 'n' lists the modes.
std::vector<std::string> modehelp(char mode, const aliasreader& alias);

// The mode that the shared text "meta:c" tells ("-" and ":" mean no mode, 'n'); none when it
// tells none (unset, or not one character).
std::optional<char> modeofmeta(const std::optional<std::string>& metac);

// The mode the scene is in after its last key. It publishes "meta:c" and "meta:o" as a key
// reaches it, before it acts on the key: the mode that key found and the key's character. A plain
// key (one character, not a named key such as space, whose "meta:o" is its name's first letter)
// that found no mode chose its own, unless it was n, ':' or ';'; any other key left the mode as
// it found it, or as the key said (n, space). plainkey: whether the last key was a plain key.
std::optional<char> modeafter(const std::optional<std::string>& metac,
                              const std::optional<std::string>& metao, bool plainkey);
// Whether an event is a plain key: ("key", c) of one character.
bool plainkey(const std::string& kind, const std::string& value);

// The help of the main scene as it stands, as a live front shows it: its mode's (modeafter, from
// the shared texts "meta:c" and "meta:o"), read through the session; one item saying so when it
// shows no mode. plainkey: whether the last event the scene was sent was a plain key.
std::vector<std::string> scenehelp(bool plainkey);

// What a key's claim is about: its row's name with "%c" the key, and an '@' name read from the
// alias table (the name itself where it has no alias).
std::string claimname(const keycase& k, const aliasreader& alias);
