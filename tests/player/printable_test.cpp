// Texts made readable, and how such a text compares with one already written out.
#include <gtest/gtest.h>

#include <string>

#include "player/observers/text.h"

namespace {

TEST(printable, writesthebytesthatdonotprintashex) {
  EXPECT_EQ(printable(std::string("a\x01\x7f\xeb b", 6)), "a\\x01\\x7f\\xeb b");
  EXPECT_EQ(printable("say \"hi\"", "\""), "say \\\"hi\\\"");
  EXPECT_EQ(hexbyte('#'), "\\x23");
}

// compareprintable(a, b) orders as printable(a) compared with b: a byte that does not print
// orders as its \xHH, and a text that is a prefix of the other comes first.
TEST(printable, comparesasthetextwrittenout) {
  const std::string texts[] = {"",      "a",      "ab",    "b",   "\x01",         "\\x01",
                               "\\x0",  "\\x01z", "A\x80", "A\\", "qem/\x02odd<", "qem/\\x02odd",
                               "large", "small"};
  for (const std::string& a : texts)
    for (const std::string& b : texts) {
      const int expected = printable(a).compare(printable(b));
      const int got = compareprintable(a, printable(b));
      EXPECT_EQ(got < 0, expected < 0) << printable(a) << " with " << printable(b);
      EXPECT_EQ(got == 0, expected == 0) << printable(a) << " with " << printable(b);
    }
}

}  // namespace
