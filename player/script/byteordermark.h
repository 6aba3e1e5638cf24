// The UTF-8 byte order mark that an editor may put before the first line of a text file (the
// script, the catalogue): read past, since it is no part of the text.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view utf8byteordermark = "\xEF\xBB\xBF";

// Removes the mark from the start of text, if it is there; true when it was.
inline bool dropbyteordermark(std::string& text) {
  if (!text.starts_with(utf8byteordermark)) return false;
  text.erase(0, utf8byteordermark.size());
  return true;
}
