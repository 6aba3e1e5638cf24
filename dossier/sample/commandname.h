// The name of a command formed from a short format and the command character ("b:%c" with 'w'
// gives "b:w"), held in a small buffer of its own and formatted with a bounded formatter.
#pragma once

#include <cstdio>

class commandname {
 public:
  commandname(const char* format, char c) { std::snprintf(text, sizeof text, format, c); }
  operator const char*() const { return text; }

 private:
  char text[16];
};
