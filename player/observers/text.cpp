/*
 * Builds readable strings from raw bytes and clock readings, with hexbyte as the form for whatever
 * does not print.
 */
#include "player/observers/text.h"

#include <cstdio>

std::string printable(std::string_view text, std::string_view quoted) {
  std::string out;
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    // Tested before the printing range, since a quoted character is often printable and would
    // otherwise pass without its backslash.
    if (quoted.find(c) != std::string_view::npos) {
      out += '\\';
      out += c;
    } else if (byte >= 0x20 && byte < 0x7f) {
      out += c;
    } else {
      out += hexbyte(byte);
    }
  }
  return out;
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
  char hex[8];
  std::snprintf(hex, sizeof hex, "\\x%02x", byte);
  return hex;
}

std::string seconds(double clock) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", clock);
  return text;
}
