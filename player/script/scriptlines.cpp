#include "player/script/scriptlines.h"

#include <string_view>

#include "player/script/byteordermark.h"

namespace {

constexpr char32_t lastlatin1 = 0xFF;

bool highsurrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool lowsurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

bool scriptlines::byte(unsigned char& b) {
  if (!ahead.empty()) {
    b = static_cast<unsigned char>(ahead.front());
    ahead.erase(0, 1);
    return true;
  }
  char c;
  if (!in.get(c)) return false;
  b = static_cast<unsigned char>(c);
  return true;
}

void scriptlines::readbyteordermark() {
  encoding = form::bytes;
  struct markrow {
    std::string_view mark;
    form encoding;
  };
  const markrow marks[] = {
      {"\xFF\xFE", form::utf16le}, {"\xFE\xFF", form::utf16be}, {utf8byteordermark, form::bytes}};
  const int start = in.peek();
  for (const markrow& row : marks) {
    if (start != static_cast<unsigned char>(row.mark.front())) continue;
    // The bytes read are kept ahead, unless they are the whole mark.
    for (char expected : row.mark) {
      char c;
      if (!in.get(c)) return;
      ahead += c;
      if (c != expected) return;
    }
    encoding = row.encoding;
    ahead.clear();
    return;
  }
}

bool scriptlines::character(char32_t& c, bool& half) {
  unsigned char a, b;
  if (!byte(a)) return false;
  if (encoding == form::bytes) {
    c = a;
    return true;
  }
  auto unit = [&](char32_t& u) {
    if (!byte(b)) {
      half = true;
      return false;
    }
    u = encoding == form::utf16le ? char32_t(a | b << 8) : char32_t(a << 8 | b);
    return true;
  };
  if (!unit(c)) return false;
  if (!highsurrogate(c) || !byte(a)) return true;
  char32_t low;
  if (!unit(low)) return false;
  if (lowsurrogate(low)) {
    c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
  } else {
    // A lone high surrogate: the unit after it is a character of its own, and this is the
    // first beyond Latin-1 either way.
    const char little[2] = {char(low & 0xFF), char(low >> 8)}, big[2] = {little[1], little[0]};
    ahead.insert(0, encoding == form::utf16le ? little : big, 2);
  }
  return true;
}

scriptlines::taken scriptlines::next(std::string& line) {
  if (encoding == form::unknown) readbyteordermark();
  line.clear();
  first = 0;
  char32_t c = 0;
  bool half = false, any = false;
  // A line may hold one byte beyond its limit while that is a CR before the LF that ends it.
  while (character(c, half)) {
    any = true;
    if (c == '\n') break;
    if (line.size() == maxscriptline + 1 || (line.size() == maxscriptline && c != '\r'))
      return taken::toolong;
    if (c > lastlatin1 && first == 0) first = c;
    line += static_cast<char>(c > lastlatin1 ? '?' : c);
  }
  if (in.bad()) return taken::failed;
  if (half) return taken::halfcharacter;
  if (!any) return taken::end;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > maxscriptline) return taken::toolong;
  return first ? taken::beyondlatin1 : taken::line;
}
