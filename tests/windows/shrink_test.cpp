// The manual's small pictures (manual/shrink.h): each block averaged channel by channel,
// rounded to the nearest, the blocks in their places.
#include "manual/shrink.h"

#include <gtest/gtest.h>

namespace {

TEST(shrunk, averageseachblockchannelbychannelroundedtothenearest) {
  // A frame of 4 by 4 pixels made 2 times smaller: four blocks of 2 by 2.
  const std::vector<std::uint32_t> frame = {
      0xff000000, 0x00ff0000, 0x00000010, 0x00000011,  //
      0x00000000, 0x00010203, 0x00000010, 0x00000011,  //
      0x00808080, 0x00808080, 0x00000000, 0x00000000,  //
      0x00808080, 0x00808081, 0x00000000, 0x00000001,
  };
  // Red (0 + 255 + 0 + 1) / 4 is 64, green 2 / 4 and blue 3 / 4 round up to 1, and the first
  // pixel's top byte is no colour; blue 66 / 4 rounds up to 17, 513 / 4 down to 128 and 1 / 4
  // to 0.
  const std::vector<std::uint32_t> expected = {0x00400101, 0x00000011, 0x00808080, 0x00000000};
  EXPECT_EQ(shrunk(frame, 4, 4, 2), expected);
}

}  // namespace
