// The shared settings changed lately, as a live front shows them: each name once, with its
// latest value, the newest first, the last 32.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "lumo/record.h"

class recentsettings {
 public:
  // Takes a ds or cm record; any other changes nothing.
  void take(const record& r);
  // "name=value", the newest first; bytes that do not print as \xHH.
  std::vector<std::string> items() const;

 private:
  std::deque<std::pair<std::string, std::string>> changed;  // name, value
};
