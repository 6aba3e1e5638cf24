// The holdback: frames kept back come out after the command they belong to, as they were.
#include "player/front/holdback.h"

#include <gtest/gtest.h>

#include <sstream>

#include "player/observers/picture.h"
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
  const float place[3] = {0.5f, -1.25f, 0}, size[3] = {0.4f, 0.4f, 1}, turn[4] = {0, 1, 0, 2};
  for (int n = 1; n <= 2; ++n) {
    to.frame(n, n / 60.0);
    record draw{recordop::draw};
    draw.scene = "image#4";
    draw.fx = n == 1 ? "color-red" : nullptr;
    draw.translation = place;
    draw.scale = size;
    draw.rotation = turn;
    to.take(draw);
    record message{recordop::message};
    message.scene = "small";
    message.x = 100 * n;
    message.y = 568;
    message.argb = 0xff807060;
    message.text = "line";
    to.take(message);
    record cm{recordop::cm};
    cm.name = "meta:c";
    cm.text = "x";
    to.take(cm);
  }
}

TEST(holdback, releasesthekeptframesafterthecommand) {
  std::ostringstream direct, held;
  tracewriter directtrace(direct), heldtrace(held);
  directtrace.begin(framecommand(2), 7);
  twoframes(directtrace);

  observers behind;
  picture shown;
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
  EXPECT_EQ(shown.last().scenes[0].translation[1], -1.25f);
  EXPECT_EQ(shown.last().scenes[0].scale[0], 0.4f);

  // Released, it passes reports straight on.
  twoframes(back);
  twoframes(directtrace);
  EXPECT_EQ(held.str(), direct.str());
}

}  // namespace
