// The holdback: frames kept back come out after the command they belong to, as they were.
#include "player/front/holdback.h"

#include <gtest/gtest.h>

#include <sstream>

#include "drawrecord.h"
#include "player/observers/framemodel.h"
#include "player/observers/trace.h"

namespace {

command framecommand(int count) {
  command c;
  std::string expected;
  readcommand("frame " + std::to_string(count), c, expected);
  return c;
}

// Reports two frames with a record of each kind that has texts or vectors.
void twoframes(observer& to) {
  for (int n = 1; n <= 2; ++n) {
    to.frame(n, n / 60.0);
    drawof<const char*> draw = drawn({.scene = "image#4",
                                      .kind = scenekind::image,
                                      .fx = n == 1 ? "color-red" : nullptr,
                                      .alpha = 255});
    draw.translation = {0.5f, -1.25f, 0};
    draw.scale = {0.4f, 0.4f, 1};
    draw.rotation = {0, 1, 0, 2};
    to.take(draw);
    to.take(messageof<const char*>{"small", 100 * n, 568, 0xff807060, "line"});
    to.take(cmof<const char*>{"meta:c", "x"});
  }
}

TEST(holdback, releasesthekeptframesafterthecommand) {
  std::ostringstream direct, held;
  tracewriter directtrace(direct), heldtrace(held);
  directtrace.begin(framecommand(2), 7);
  twoframes(directtrace);

  observers behind;
  framemodel shown;
  behind.add(heldtrace);
  behind.add(shown);
  holdback back(behind);
  back.hold();
  twoframes(back);
  EXPECT_EQ(held.str(), "");  // nothing is told before the command is known
  EXPECT_EQ(shown.last().frame, 0);
  back.release(framecommand(2), 7);
  EXPECT_EQ(held.str(), direct.str());
  // The vectors, which the trace does not write, come out as they went in.
  ASSERT_EQ(shown.last().scenes.size(), 1u);
  EXPECT_EQ(shown.last().scenes[0].drawn.translation[1], -1.25f);
  EXPECT_EQ(shown.last().scenes[0].drawn.scale[0], 0.4f);

  // Released, it passes reports straight on.
  twoframes(back);
  twoframes(directtrace);
  EXPECT_EQ(held.str(), direct.str());
}

// Held again, in the room of the reports held before: only the new ones come out, in their
// order, frames that no record follows included, and a record of another kind where one of the
// first kind was kept.
TEST(holdback, heldagainreleasesonlythenewreportsastheycame) {
  std::ostringstream direct, held;
  tracewriter directtrace(direct), heldtrace(held);
  holdback back(heldtrace);
  back.hold();
  twoframes(back);
  back.release(framecommand(2), 7);
  twoframes(directtrace);
  const auto fewer = [](observer& to) {
    to.take(cmof<const char*>{"meta:m", nullptr});
    to.frame(3, 0.05);
    to.frame(4, 0.0625);
  };
  direct.str("");
  held.str("");
  directtrace.begin(framecommand(2), 8);
  fewer(directtrace);
  back.hold();
  fewer(back);
  back.release(framecommand(2), 8);
  EXPECT_EQ(held.str(), direct.str());
}

}  // namespace
