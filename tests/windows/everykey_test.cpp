// No key of the sample's is invisible: every key of the key table (player/front/modehelp.h)
// shows in the drawn frame, or its row says why it shows nothing. Each key is typed in its mode
// from its row's starting state (manual/keyframes.h), and the frame after it is compared with
// the same frames at the same clock without it. A key that shows changes pixels beyond a
// label's line: they span more rows than one; a key listed as showing nothing changes no
// pixel, so that the list cannot go stale. One test for each mode of the sample's help, so that
// ctest runs them side by side, each playing its keys in-process, drawn under wine and Xvfb.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "draw/textlayout.h"
#include "manual/keyframes.h"
#include "windows/pixels.h"

// How a mode is named in a test's report (found by its type, in modehelp.h).
void PrintTo(const modetitle& m, std::ostream* out) {
  *out << "mode " << m.modes << ": " << m.title;
}

namespace {

// Where two frames differ: how many pixels, across how many rows.
struct difference {
  int pixels = 0;
  int rows = 0;
};

difference compare(const pixels& a, const pixels& b) {
  difference d;
  int top = framewidth, bottom = -1;
  for (int y = 0; y < frameheight; ++y)
    for (int x = 0; x < framewidth; ++x) {
      const size_t at = static_cast<size_t>(y) * framewidth + x;
      if (similar(a[at], b[at], 2)) continue;
      ++d.pixels;
      top = std::min(top, y);
      bottom = y;
    }
  d.rows = bottom < 0 ? 0 : bottom - top + 1;
  return d;
}

class everykey : public ::testing::TestWithParam<modetitle> {};

TEST_P(everykey, showsinthepictureorsayswhyitdoesnot) {
  keyplayer player;
  std::string why;
  ASSERT_TRUE(player.ready(why)) << why
                                 << " (a device needs a display: make test-windows runs Xvfb)";
  const std::string_view modes = GetParam().modes;
  int played = 0;
  for (const auto& [k, does] : player.keys()) {
    if (modes.find(k.mode) == std::string_view::npos) continue;
    SCOPED_TRACE("mode " + std::string(1, k.mode) + ", key " + k.key);
    keyframes frames;
    ASSERT_TRUE(player.play(k, frames, why)) << why;
    ++played;
    const difference d = compare(frames.without, frames.with);
    if (k.row->unseen) {
      EXPECT_EQ(d.pixels, 0) << "listed as showing nothing (" << k.row->unseen << ")";
    } else {
      EXPECT_GT(d.rows, scenelabelfont().pixels)
          << d.pixels << " pixels change, across " << d.rows << " rows";
    }
  }
  EXPECT_GT(played, 0) << "the mode has keys";
}

INSTANTIATE_TEST_SUITE_P(modes, everykey, ::testing::ValuesIn(modetitles()),
                         [](const auto& info) { return std::string(1, info.param.modes[0]); });

}  // namespace
