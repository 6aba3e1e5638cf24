// The live fronts' title: the scene, frame and clock, and the record, told as soon as it
// cannot be written.
#include "player/front/live.h"

#include <gtest/gtest.h>

#include <sstream>

#include "qem/host.h"

namespace {

TEST(livetitle, tellstherecordandwhenitcannotbewritten) {
  host::reset();
  observers none;
  session idle(none);
  std::ostringstream written, failed;
  failed.setstate(std::ios::badbit);
  const std::string start = "qem-player   no main scene   frame 0   clock 0.000";
  EXPECT_EQ(livetitle(idle, "", nullptr, false), start);
  EXPECT_EQ(livetitle(idle, "talk.play", &written, false), start + "   recording to talk.play");
  EXPECT_EQ(livetitle(idle, "talk.play", &failed, true),
            start + "   not recording: cannot write talk.play   Ctrl held for the next key");
}

}  // namespace
