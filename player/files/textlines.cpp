/*
 * Decodes a text strictly, one UTF-8 character at a time, and writes each as a single Latin-1
 * byte. readtextlines loads the file under the maxtextbytes limit and hands the bytes to
 * latin1lines, which asks character for each code point and stops at the first it cannot take. The
 * reason for a failure goes to why; lines may then hold the part converted so far.
 */
#include "player/files/textlines.h"

#include <cstdio>

#include "player/files/source.h"
#include "player/script/byteordermark.h"

namespace {

// The character that the UTF-8 sequence at text[at] writes, and its length; 0 for bytes that
// are not UTF-8 (a stray or missing continuation, an overlong form, a surrogate, past U+10FFFF).
size_t character(std::string_view text, size_t at, char32_t& c) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) {
    c = lead;
    return 1;
  }
  size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
  if (length == 0 || lead > 0xf4 || at + length > text.size()) return 0;
  // Keeps the lead byte's own bits: mask 0x1f, 0x0f or 0x07 for lengths 2, 3 and 4. The bytes C3
  // A9 give 3, then 3 << 6 | 0x29 = 0xE9.
  c = lead & (0x7f >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xc0) != 0x80) return 0;
    c = c << 6 | (byte(at + i) & 0x3f);
  }
  // Indexed by length. C0 80 decodes to 0, under 0x80, so it is refused as overlong before the
  // caller's NUL check.
  static constexpr char32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < least[length] || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) return 0;
  return length;
}

std::string codepoint(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

}  // namespace

bool latin1lines(std::string_view utf8, std::string& lines, std::string& why) {
  if (utf8.starts_with(utf8byteordermark)) utf8.remove_prefix(utf8byteordermark.size());
  lines.clear();
  int line = 1;
  auto fail = [&](const std::string& what) {
    why = "line " + std::to_string(line) + " " + what;
    return false;
  };
  for (size_t at = 0; at < utf8.size();) {
    char32_t c = 0;
    const size_t length = character(utf8, at, c);
    if (length == 0) return fail("is not UTF-8 (save the text as UTF-8)");
    if (c == 0) return fail("holds a NUL byte, which no host text can hold");
    if (c > 0xff)
      return fail("holds " + codepoint(c) + ", beyond U+00FF: the host's texts hold Latin-1");
    at += length;
    // Only the CR goes; the LF is taken on the next turn and counts the line. A CR without LF
    // stays in the text.
    if (c == '\r' && at < utf8.size() && utf8[at] == '\n') continue;  // CR LF is a line end
    if (c == '\n') ++line;
    lines += static_cast<char>(c);
  }
  // Drops one LF at most, so a blank last line survives.
  if (lines.ends_with('\n')) lines.pop_back();
  return true;
}

bool readtextlines(const std::string& path, std::string& lines, std::string& why) {
  filesource file;
  if (!file.open(path)) {
    why = file.error();
    return false;
  }
  std::string text;
  switch (readwhole(file, maxtextbytes, text)) {
    case wholeread::read:
      return latin1lines(text, lines, why);
    case wholeread::toolong:
      why = "it is longer than " + std::to_string(maxtextbytes) + " bytes";
      return false;
    case wholeread::failed:
      break;
  }
  why = file.error();
  return false;
}
