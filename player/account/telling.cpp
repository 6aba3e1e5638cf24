#include "player/account/telling.h"

#include <algorithm>

#include "player/observers/text.h"

namespace {

constexpr size_t width = 100;

}  // namespace

std::string quotedtext(const std::string& text) {
  std::string quoted;
  appendquoted(quoted, text);
  return quoted;
}

void appendquoted(std::string& out, std::string_view text) {
  out += '"';
  appendprintable(out, text, "\"\\");
  out += '"';
}

std::string field(const char* name) {
  std::string head = std::string("  ") + name;
  // A name of 9 or more characters still gets one blank after it: 2 + 10 gives 12, padded to 13.
  head.resize(std::max<size_t>(head.size() + 1, 11), ' ');
  return head;
}

void wrapped(std::ostream& out, const std::string& head, const std::vector<std::string>& items,
             size_t indentwidth) {
  std::string line = head;
  const std::string indent(indentwidth ? indentwidth : head.size(), ' ');
  bool first = true;
  for (const std::string& item : items) {
    // The first item is never moved down, so one wider than the line overflows instead of leaving
    // an empty line.
    if (!first && line.size() + 1 + item.size() > width) {
      out << line << '\n';
      line = indent;
      first = true;
    }
    line += (first ? "" : " ") + item;
    first = false;
  }
  out << line << '\n';
}

std::string tagged(const char* head, const std::string& text) {
  std::string joined = head;
  return joined += text;
}
