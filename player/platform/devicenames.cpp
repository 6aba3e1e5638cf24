/*
 * Tells whether a file name is one that Windows keeps for a device, whatever its case or ending.
 */
#include "player/platform/devicenames.h"

#include <array>
#include <cctype>

namespace {

// Whether text is word whatever the case of its ASCII letters.
bool sameletters(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(text[i])) != word[i]) return false;
  return true;
}

}  // namespace

bool reserveddevicename(std::string_view name) {
  // Only what stands before the first dot counts, without trailing blanks: "nul .txt" gives "nul".
  std::string_view base = name.substr(0, name.find('.'));
  while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
  for (std::string_view device : {"CON", "PRN", "AUX", "NUL"})
    if (sameletters(base, device)) return true;
  if (base.size() < 4 ||
      (!sameletters(base.substr(0, 3), "COM") && !sameletters(base.substr(0, 3), "LPT")))
    return false;
  std::string_view number = base.substr(3);
  // COM0 and COM10 are not reserved.
  if (number.size() == 1) return number[0] >= '1' && number[0] <= '9';
  // In UTF-8 these digits take two bytes, so the test for one character misses them.
  constexpr std::array<std::string_view, 3> superscripts = {"\xC2\xB9", "\xC2\xB2", "\xC2\xB3"};
  for (std::string_view digit : superscripts)
    if (number == digit) return true;
  return false;
}
