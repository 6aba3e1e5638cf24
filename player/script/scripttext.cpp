/*
 * Writes raw bytes and events as script text that readcommand can take apart again.
 */
#include "player/script/scripttext.h"

#include "player/observers/text.h"

std::string scripttext(std::string_view text) {
  std::string out;
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      out += "\\\\";
    } else if (byte > ' ' && byte < 0x7f && c != '#') {
      out += c;
    } else {
      // An escaped blank neither splits a word nor gets trimmed, and an escaped '#' cannot start a
      // comment.
      out += hexbyte(byte);
    }
  }
  return out;
}

std::string eventline(std::string_view kind, std::string_view value) {
  if (kind == "key" && value.size() == 1) return std::string("key ") + scripttext(value);
  std::string line = "event ";
  line += scripttext(kind);
  if (!value.empty()) (line += " ") += scripttext(value);
  return line;
}
