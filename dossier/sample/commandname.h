// Helpers for command characters. A command's name is formed from a short format and the
// command character ("b:%c" with 'w' gives "b:w") in a small buffer of its own, with a bounded
// formatter.
#pragma once

#include <cstddef>
#include <cstdio>

class commandname {
 public:
  commandname(const char* format, char c) { std::snprintf(text, sizeof text, format, c); }
  operator const char*() const { return text; }

 private:
  char text[16];
};

// Whether a command character is one of the digits '0' to '9'.
inline bool isdigitkey(char c) {
  return c >= '0' && c <= '9';
}

// The row for the command character c of a table whose rows each have their character c, or
// null when it has none.
template <class row, std::size_t n>
const row* rowof(const row (&rows)[n], char c) {
  for (const row& r : rows)
    if (r.c == c) return &r;
  return nullptr;
}
