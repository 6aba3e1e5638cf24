// Interned names: the host numbers every distinct name it is handed (an option's, an alias's,
// a shared setting's, a child's key, a registered scene's, a texture's) once, and keys its
// stores by the number, so that a name read on every frame is found without hashing its text.
//
// The plug-ins pass names as string literals, so a name's number is remembered by the address
// of the caller's text. A caller may also pass a buffer whose text changes under the same
// address (a text formatted by fm, an alias rewritten in place): a remembered address counts
// only while its text is still the name's.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/api.h"

using nameid = std::uint32_t;

// The names the host reads itself, numbered first and kept when the others are forgotten.
enum hostname : nameid { hidename, fxname, effectname, txname, srcname, distortname, hostnames };

// The number of text (not null), which is numbered on first sight.
LUMO_API nameid nameof(const char* text);
// The text of a number that nameof gave; it stays in place until the names are forgotten.
LUMO_API const char* nametext(nameid name);
// How many names are numbered: every number given is below it.
LUMO_API nameid namecount();
// Forgets every name but the host's own; every store keyed by the others must be empty.
LUMO_API void forgetnames();

// A table indexed by name (a vector or a deque). entryof: the entry of name, the table grown
// to hold it; entryat: the entry of name, or null when the table is too short to have one.
template <class table>
typename table::reference entryof(table& t, nameid name) {
  if (name >= t.size()) t.resize(size_t{name} + 1);
  return t[name];
}
template <class table>
const typename table::value_type* entryat(const table& t, nameid name) {
  return name < t.size() ? &t[name] : nullptr;
}
