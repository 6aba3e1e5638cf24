// The water's waves: they roll with the clock unless stilled, and stay in their pool, each
// under the one before it.
#include "draw/water.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(water, wavesrollwiththeclockunlessstilledandstayintheirpool) {
  double rolled = 0;
  for (double clock : {0.0, 0.7, 3.1, 1e9}) {
    for (float x = -1; x <= 1; x += 0.125f) {
      for (int wave = 0; wave < wavecount; ++wave) {
        const float y = waveheight(wave, x, clock, false);
        EXPECT_LT(y + wavethickness, 1.0f) << wave << " at " << x;
        EXPECT_GT(y - wavethickness, -1.0f) << wave << " at " << x;
        if (wave > 0) {
          EXPECT_LT(y + wavethickness, waveheight(wave - 1, x, clock, false) - wavethickness);
        }
        EXPECT_EQ(waveheight(wave, x, clock, true), waveheight(wave, x, 0.0, false));
        rolled = std::max<double>(rolled, std::fabs(y - waveheight(wave, x, clock + 0.5, false)));
      }
    }
  }
  EXPECT_GT(rolled, 0.1);
}

}  // namespace
