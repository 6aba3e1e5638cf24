/*
 * Keeps each option's text together with its integer reading, so that later reads parse nothing.
 */
#include "lumo/options.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

const char* optionstore::store(nameid name, const char* text) {
  std::unique_ptr<optiontext>& kept = texts.store(name);
  if (!kept) kept = std::make_unique<optiontext>();
  optiontext& stored = *kept;
  stored.text.assign(text);
  const long long read = std::strtoll(stored.text.c_str(), nullptr, 10);
  // A number beyond int saturates instead of wrapping: "99999999999" becomes INT_MAX.
  stored.number = static_cast<int>(std::clamp<long long>(read, INT_MIN, INT_MAX));
  return stored.text.c_str();
}
