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

// Stilled, the waves stand exactly as at clock 0 even where their heights are finest: about
// the middle wave's crossing of its middle line (at x -1/6), where it is nearest 0.
TEST(water, stilledwavesstandasatclockzeroevenwheretheyarefinest) {
  float x = -1.0f / 6;
  for (int i = 0; i < 16; ++i) x = std::nextafter(x, -1.0f);
  for (int i = 0; i <= 32; ++i, x = std::nextafter(x, 1.0f)) {
    EXPECT_EQ(waveheight(1, x, 0.7, true), waveheight(1, x, 0, false)) << x;
  }
}

// A wave is a sine about its middle line (0.55, 0 and -0.55 from the top one down), 0.18 high,
// a crest every half unit, each wave a third of a crest behind the one above it, rolling to
// the right a quarter unit a second. Where the sine's value is known, the height is the float
// nearest the exact one: worked out in double precision and rounded once.
struct wavepoint {
  int wave;
  float x;
  double clock;
  double sine;  // the sine's value where x stands on its wave
};

class waveshape : public ::testing::TestWithParam<wavepoint> {};

TEST_P(waveshape, isthesineaboutitsmiddleline) {
  const wavepoint& p = GetParam();
  constexpr double middle[wavecount] = {0.55, 0, -0.55};
  EXPECT_EQ(waveheight(p.wave, p.x, p.clock, false),
            static_cast<float>(middle[p.wave] + 0.18 * p.sine));
}

const double root2half = std::sqrt(0.5), root3half = std::sqrt(3.0) / 2;
const double sin15 = (std::sqrt(6.0) - std::sqrt(2.0)) / 4;

INSTANTIATE_TEST_SUITE_P(cases, waveshape,
                         ::testing::Values(
                             // At clock 0 the top wave rises through its middle at x 0, crests an
                             // eighth on, and the eighth after its crest is its trough's.
                             wavepoint{0, 0, 0, 0}, wavepoint{0, 0.125f, 0, 1},
                             wavepoint{0, 0.375f, 0, -1},
                             // The waves under it, a third and two thirds of a crest behind.
                             wavepoint{1, 0, 0, root3half}, wavepoint{1, 0.125f, 0, -0.5},
                             wavepoint{2, 0, 0, -root3half}, wavepoint{2, 0.125f, 0, -0.5},
                             // Rolled by a sixteenth in a quarter second, and by an eighth half a
                             // second after a late clock.
                             wavepoint{0, 0.1875f, 0.25, 1}, wavepoint{0, 0.25f, 1e9 + 0.5, 1},
                             // Where the sine is not a half or a whole, rolled by 7/48 and 1/12 of
                             // a unit (which no float is) and by a sixteenth.
                             wavepoint{1, -1, 7.0 / 12, sin15},
                             wavepoint{0, -1, 1.0 / 3, -root3half},
                             wavepoint{0, -1, 0.25, -root2half}));

}  // namespace
