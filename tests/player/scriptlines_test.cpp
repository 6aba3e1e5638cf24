// A script's lines from its bytes: a byte order mark read or kept as bytes when it is only its
// first bytes, UTF-16 in both orders with its surrogates at their bounds.
#include "player/script/scriptlines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using taken = scriptlines::taken;

struct read {
  taken what;
  std::string line;
  char32_t beyond = 0;
  bool operator==(const read&) const = default;
};

void PrintTo(const read& r, std::ostream* out) {
  *out << static_cast<int>(r.what) << " '" << r.line << "' " << static_cast<unsigned>(r.beyond);
}

// Every line of bytes up to the end.
std::vector<read> linesof(const std::string& bytes) {
  std::istringstream in(bytes);
  scriptlines lines(in);
  std::vector<read> all;
  std::string line;
  for (taken t; (t = lines.next(line)) != taken::end;) {
    all.push_back({t, line, t == taken::beyondlatin1 ? lines.beyond() : 0});
    if (t == taken::halfcharacter || t == taken::failed) break;
  }
  return all;
}

// UTF-16 little-endian, with its mark, of the units given.
std::string utf16le(std::initializer_list<char16_t> units) {
  std::string bytes = "\xFF\xFE";
  for (char16_t u : units) {
    bytes += static_cast<char>(u & 0xFF);
    bytes += static_cast<char>(u >> 8);
  }
  return bytes;
}

struct scriptcase {
  const char* what;
  std::string bytes;
  std::vector<read> lines;
};

void PrintTo(const scriptcase& c, std::ostream* out) {
  *out << c.what;
}

class bytes : public ::testing::TestWithParam<scriptcase> {};

TEST_P(bytes, readasthescriptslines) {
  EXPECT_EQ(linesof(GetParam().bytes), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    cases, bytes,
    ::testing::Values(
        scriptcase{"no mark", "a\nb", {{taken::line, "a"}, {taken::line, "b"}}},
        scriptcase{"UTF-8 mark",
                   "\xEF\xBB\xBF"
                   "ab\n",
                   {{taken::line, "ab"}}},
        scriptcase{"a UTF-8 mark with another last byte",
                   "\xEF\xBB\x80z\n",
                   {{taken::line, "\xEF\xBB\x80z"}}},
        scriptcase{"half a UTF-8 mark", "\xEF\xBBx\n", {{taken::line, "\xEF\xBBx"}}},
        scriptcase{"the first byte of a UTF-16 mark",
                   "\xFF"
                   "a\n",
                   {{taken::line,
                     "\xFF"
                     "a"}}},
        scriptcase{"a lone first byte", "\xFE", {{taken::line, "\xFE"}}},
        scriptcase{"UTF-16LE",
                   utf16le({'a', '\r', '\n', 0xE9}),
                   {{taken::line, "a"}, {taken::line, "\xE9"}}},
        scriptcase{"UTF-16BE", std::string("\xFE\xFF\0a\0\n", 6), {{taken::line, "a"}}},
        scriptcase{"half a character", utf16le({'a'}) + "b", {{taken::halfcharacter, "a"}}},
        scriptcase{
            "below the surrogates", utf16le({0xD7FF, 'x'}), {{taken::beyondlatin1, "?x", 0xD7FF}}},
        scriptcase{
            "the first pair", utf16le({0xD800, 0xDC00}), {{taken::beyondlatin1, "?", 0x10000}}},
        scriptcase{
            "the last pair", utf16le({0xDBFF, 0xDFFF}), {{taken::beyondlatin1, "?", 0x10FFFF}}},
        scriptcase{"a high one before a high one",
                   utf16le({0xD800, 0xDBFF, 'x'}),
                   {{taken::beyondlatin1, "??x", 0xD800}}},
        scriptcase{"a high one before one above the surrogates",
                   utf16le({0xD800, 0xE000}),
                   {{taken::beyondlatin1, "??", 0xD800}}},
        scriptcase{
            "a high one at the end", utf16le({'a', 0xD800}), {{taken::beyondlatin1, "a?", 0xD800}}},
        scriptcase{
            "a low one alone", utf16le({0xDC00, 'y'}), {{taken::beyondlatin1, "?y", 0xDC00}}}));

// A line holds at most maxscriptline bytes, one more while that is a CR; a line too long is
// told, and what follows its bound is read as the next line.
TEST(scriptlines, holdalineuptoitsbound) {
  const std::string full(maxscriptline, 'a');
  struct boundcase {
    std::string bytes;
    std::vector<taken> what;
  };
  const boundcase cases[] = {
      {full + "\nb\n", {taken::line, taken::line}},
      {full + "\r\nb\n", {taken::line, taken::line}},
      {full + "a\nb\n", {taken::toolong, taken::line, taken::line}},
      {full + "a", {taken::toolong}},
      {full + "\r", {taken::line}},
      {full + "a\r\n", {taken::toolong, taken::line}},
      {full, {taken::line}},
  };
  for (const boundcase& c : cases) {
    std::vector<taken> got;
    for (const read& r : linesof(c.bytes)) got.push_back(r.what);
    EXPECT_EQ(got, c.what) << c.bytes.size() << " bytes";
  }
  EXPECT_EQ(linesof(full + "\r\n")[0].line, full);
}

}  // namespace
