// The stage: which content takes a place on it, and the grid that shares it out. Each cell's
// frame is the unit box scaled to the card's half size and moved to its middle, computed in
// double and rounded once, so that the expected floats below are the exact places rounded (a
// place that comes out at 0 may keep the double's rounding, some 1e-16, as a float can).
#include "draw/stage.h"

#include <gtest/gtest.h>

namespace {

// The frame of the unit box scaled to halfwidth and halfheight and moved to (x, y).
void expectbox(const matrix& got, float x, float y, float halfwidth, float halfheight) {
  matrix expected;
  expected.m[0][0] = halfwidth;
  expected.m[1][1] = halfheight;
  expected.m[3][0] = x;
  expected.m[3][1] = y;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      EXPECT_NEAR(got.m[i][j], expected.m[i][j], 1e-12) << "m[" << i << "][" << j << "]";
}

TEST(stage, takescardslecturestextsslidesetsnumberedscenesandmenus) {
  struct faceon {
    contentface face;
    bool on;
  };
  for (const faceon& f : {faceon{contentface::card, true}, faceon{contentface::lecture, true},
                          faceon{contentface::text, true}, faceon{contentface::slides, true},
                          faceon{contentface::slide, false}, faceon{contentface::numbered, true},
                          faceon{contentface::particles, false}, faceon{contentface::water, false},
                          faceon{contentface::walker, false}, faceon{contentface::menu, true}})
    EXPECT_EQ(onstage(f.face), f.on) << static_cast<int>(f.face);
}

struct cellcase {
  int index, count;
  float x, y, halfwidth, halfheight;
};

class stagecells : public ::testing::TestWithParam<cellcase> {};

TEST_P(stagecells, standinagridinthedrawnorder) {
  const cellcase& c = GetParam();
  SCOPED_TRACE(::testing::Message() << "cell " << c.index << " of " << c.count);
  expectbox(stagecell(c.index, c.count), c.x, c.y, c.halfwidth, c.halfheight);
}

// One row up to three (a card of 4 by 3 in 0.9 of its cell), two rows up to eight, then three;
// a last row that is not full stands in the middle. Out of range, a count counts as one and an
// index as the nearest in the count.
INSTANTIATE_TEST_SUITE_P(
    cases, stagecells,
    ::testing::Values(
        cellcase{0, 1, 0, 0.65f, 1.56f, 1.17f}, cellcase{0, 2, -1.85f, 0.65f, 1.56f, 1.17f},
        cellcase{1, 2, 1.85f, 0.65f, 1.56f, 1.17f},
        cellcase{0, 3, -2.4666667f, 0.65f, 1.11f, 0.8325f},
        cellcase{1, 3, 0, 0.65f, 1.11f, 0.8325f}, cellcase{2, 3, 2.4666667f, 0.65f, 1.11f, 0.8325f},
        cellcase{0, 4, -1.85f, 1.3f, 0.78f, 0.585f}, cellcase{3, 4, 1.85f, 0, 0.78f, 0.585f},
        cellcase{0, 5, -2.4666667f, 1.3f, 0.78f, 0.585f}, cellcase{1, 5, 0, 1.3f, 0.78f, 0.585f},
        cellcase{2, 5, 2.4666667f, 1.3f, 0.78f, 0.585f},
        cellcase{3, 5, -1.2333333f, 0, 0.78f, 0.585f}, cellcase{4, 5, 1.2333333f, 0, 0.78f, 0.585f},
        cellcase{0, 8, -2.775f, 1.3f, 0.78f, 0.585f}, cellcase{7, 8, 2.775f, 0, 0.78f, 0.585f},
        cellcase{0, 9, -2.4666667f, 1.5166667f, 0.52f, 0.39f},
        cellcase{4, 9, 0, 0.65f, 0.52f, 0.39f},
        cellcase{8, 9, 2.4666667f, -0.21666667f, 0.52f, 0.39f},
        cellcase{13, 20, 3.1714287f, 0.65f, 0.4757143f, 0.3567857f},
        cellcase{19, 20, 2.642857f, -0.21666667f, 0.4757143f, 0.3567857f},
        cellcase{0, 91, -3.580645f, 1.5166667f, 0.10741936f, 0.080564514f},
        cellcase{-1, 3, -2.4666667f, 0.65f, 1.11f, 0.8325f},
        cellcase{3, 3, 2.4666667f, 0.65f, 1.11f, 0.8325f}, cellcase{0, 0, 0, 0.65f, 1.56f, 1.17f},
        cellcase{2, -4, 0, 0.65f, 1.56f, 1.17f}));

// The water's pool lies on the floor, below the stage; a particle layer swarms over the
// whole stage.
TEST(stage, framesthepoolonthefloorandtheswarmoverthestage) {
  expectbox(poolframe(), 0, -2.2f, 2, 0.3f);
  expectbox(swarmframe(), 0, 0.65f, 3.7f, 1.3f);
}

}  // namespace
