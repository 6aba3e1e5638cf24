// Texts made readable for a message: a quoted word cut where it is long, and saying so.
#include "player/observers/text.h"

#include <gtest/gtest.h>

namespace {

TEST(quotedpart, quotesaworduptoitslimitwholeandcutsalongerone) {
  EXPECT_EQ(quotedpart(""), "''");
  EXPECT_EQ(quotedpart(std::string(mostquoted, 'w')), "'" + std::string(mostquoted, 'w') + "'");
  EXPECT_EQ(quotedpart(std::string(mostquoted, 'w') + "x"),
            "'" + std::string(mostquoted, 'w') + "...' (the first 80 of 81 bytes)");
}

}  // namespace
