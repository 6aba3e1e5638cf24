#include "player/observers/text.h"

#include <algorithm>
#include <cstdio>

namespace {

// The byte written \xHH, with lower-case hex digits.
std::string_view hexof(unsigned char byte, char (&written)[4]) {
  static constexpr char hex[] = "0123456789abcdef";
  written[0] = '\\';
  written[1] = 'x';
  written[2] = hex[byte >> 4];
  written[3] = hex[byte & 0xf];
  return std::string_view(written, 4);
}

// Hands piece the printable form of each byte of text in turn: the byte itself, the byte after
// a backslash when quoted holds it, or \xHH.
template <class each>
void printablepieces(std::string_view text, std::string_view quoted, each&& piece) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (quoted.find(c) != std::string_view::npos) {
      const char escaped[2] = {'\\', c};
      piece(std::string_view(escaped, 2));
    } else if (byte >= 0x20 && byte < 0x7f) {
      piece(std::string_view(&c, 1));
    } else {
      char written[4];
      piece(hexof(byte, written));
    }
  }
}

}  // namespace

std::string printable(std::string_view text, std::string_view quoted) {
  std::string out;
  appendprintable(out, text, quoted);
  return out;
}

void appendprintable(std::string& out, std::string_view text, std::string_view quoted) {
  printablepieces(text, quoted, [&](std::string_view piece) { out += piece; });
}

int compareprintable(std::string_view text, std::string_view told) {
  size_t at = 0;
  int order = 0;
  printablepieces(text, "", [&](std::string_view piece) {
    if (order != 0) return;
    order = piece.compare(told.substr(std::min(at, told.size()), piece.size()));
    at += piece.size();
  });
  if (order != 0) return order;
  return at < told.size() ? -1 : 0;
}

std::string printablelines(std::string_view text) {
  std::string out;
  // Each round takes the text before a newline and drops both; what follows the last newline is
  // added after the loop, so no newline is gained.
  for (size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1))
    (out += printable(text.substr(0, end))) += '\n';
  return out += printable(text);
}

// Appended part by part: g++ 12 warns falsely on a literal + a temporary string.
std::string quotedpart(std::string_view text) {
  std::string quoted = "'";
  quoted += text.substr(0, mostquoted);
  // Exactly 80 bytes still count as whole; the cut form starts at 81.
  if (text.size() <= mostquoted) return quoted += '\'';
  quoted += "...' (the first ";
  quoted += std::to_string(mostquoted);
  quoted += " of ";
  quoted += std::to_string(text.size());
  return quoted += " bytes)";
}

std::string hexbyte(unsigned char byte) {
  char written[4];
  return std::string(hexof(byte, written));
}

std::string seconds(double clock) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", clock);
  return text;
}
