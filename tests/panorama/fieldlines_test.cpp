// The title and the two scrolling lines of the field tests.
#include <cstdint>
#include <string>
#include <vector>

#include "fieldfixture.h"

namespace {

const unsigned titlecolour = dxscene::argb(255, 145, 125, 125);
const unsigned lead1colour = dxscene::argb(255, 205, 225, 225);
const unsigned lead2colour = dxscene::argb(255, 245, 175, 175);
const unsigned repeat1colour = dxscene::argb(255, 185, 205, 205);
const unsigned repeat2colour = dxscene::argb(255, 225, 165, 165);

class fieldlines : public hostfixture {};

TEST_F(fieldlines, cameraline1atspeed2movesrepeatsandwraps) {
  auto* scene = new cameratest(nullptr);
  scene->iopt("speed:1", 2);
  scene->_load();
  int firstrepeat = 0;
  for (int k = 1; k <= 777; ++k) {
    records.clear();
    scene->_render();
    ASSERT_EQ(xsof(records, "large", lead1colour), std::vector<int>{1026 - 2 * k}) << k;
    const std::vector<int> repeats = xsof(records, "large", repeat1colour);
    if (firstrepeat == 0 && !repeats.empty()) {
      firstrepeat = k;
      EXPECT_EQ(repeats, std::vector<int>{1023});
    }
  }
  EXPECT_EQ(firstrepeat, 265);
  EXPECT_EQ(scene->field.scroll1x, 0);
  records.clear();
  scene->_render();
  EXPECT_EQ(xsof(records, "large", lead1colour), std::vector<int>{0});
}

TEST_F(fieldlines, alinestartsagainonlyonceitismorethanaspacingofftheleft) {
  auto* scene = new cameratest(nullptr);
  scene->iopt("speed:1", 2);
  scene->_load();
  scene->opt("text:scroll:1", "a");  // a spacing of 23
  scene->field.scroll1x = -21;
  scene->_render();
  EXPECT_EQ(scene->field.scroll1x, -23);
  scene->_render();
  EXPECT_EQ(scene->field.scroll1x, 0);
}

TEST_F(fieldlines, atspeed0thelinesstandat1024withoutrepeats) {
  using expected = twinexpected<panoramatest>;
  auto* scene = new panoramatest(nullptr);
  scene->alpha = scene->red = scene->green = scene->blue = 7;  // loading sets the colour
  scene->_load();
  const struct {
    const char* on;
    int x, y;
    unsigned argb;
    const char* text;
  } lines[] = {
      {"small", 800, 350, titlecolour, expected::head},
      {"large", 1024, 550, lead1colour, expected::line1},
      {"plain", 1024, 600, lead2colour, expected::line2},
  };
  for (int frame = 1; frame <= 3; ++frame) {
    records.clear();
    scene->_render();
    const auto drawn = records.of<messageof>();
    ASSERT_EQ(drawn.size(), std::size(lines)) << frame;
    for (size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_EQ(drawn[i].scene, lines[i].on);
      EXPECT_EQ(drawn[i].x, lines[i].x);
      EXPECT_EQ(drawn[i].y, lines[i].y);
      EXPECT_EQ(drawn[i].argb, lines[i].argb);
      EXPECT_EQ(drawn[i].text, lines[i].text);
    }
  }
}

// A line whose text changes after loading: the lead copy shows the new text and the copies
// are spaced by it, while the repeats keep the load-time text.
TEST_F(fieldlines, achangedtextleadsandspacesbuttherepeatskeeptheloadtimetext) {
  using expected = twinexpected<cameratest>;
  const struct {
    const char* shown;
    const char* speed;
    const char* on;
    int width;
    unsigned lead, repeat;
    const char* kept;
  } lines[] = {
      {"text:scroll:1", "speed:1", "large", 23, lead1colour, repeat1colour, expected::line1},
      {"text:scroll:2", "speed:2", "plain", 16, lead2colour, repeat2colour, expected::line2},
  };
  for (const auto& line : lines) {
    records.clear();
    auto* scene = new cameratest(nullptr);
    scene->iopt(line.speed, 600);
    scene->_load();
    scene->opt(line.shown, "abc");
    scene->_render();
    std::vector<int> spaced;
    for (int x = 1024 - 600 + 3 * line.width; x < 1024; x += 3 * line.width) spaced.push_back(x);
    const auto drawn = recordsof<messageof>(records, line.on);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn[0].text, "abc");
    EXPECT_EQ(xsof(records, line.on, line.lead), std::vector<int>{1024});
    EXPECT_EQ(xsof(records, line.on, line.repeat), spaced) << line.shown;
    for (size_t i = 1; i < drawn.size(); ++i) EXPECT_EQ(drawn[i].text, line.kept);
  }
}

// Before the first load the lines have no texts: a frame draws the title and the two lead
// copies and no repeat.
TEST_F(fieldlines, aframebeforethefirstloaddrawsnorepeats) {
  auto* scene = new cameratest(nullptr);
  EXPECT_EQ(scene->_render(), 0);
  EXPECT_EQ(records.of<messageof>().size(), 3u);
}

TEST_F(fieldlines, anemptyscrollingtextendstheframewithoutrepeats) {
  auto* scene = new cameratest(nullptr);
  scene->iopt("speed:1", 5);
  scene->_load();
  scene->opt("text:scroll:1", "");
  for (int x : {1024, 1019}) {
    records.clear();
    EXPECT_EQ(scene->_render(), 0);
    const auto drawn = recordsof<messageof>(records, "large");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].x, x);
    EXPECT_EQ(drawn[0].text, "");
  }
  // A spacing of 0: a line that moves past 0 starts again there at once.
  scene->field.scroll1x = 3;
  scene->_render();
  EXPECT_EQ(scene->field.scroll1x, 0);
}

// The repeats are the copies from one spacing after the moved lead copy up to the right edge,
// those far off the left included: their text is the load-time one, which may be wider than
// the current spacing. Only a line that would need more than 4096 copies in a frame (a runaway
// speed) leaves out the ones furthest left and draws the last 4096.
TEST_F(fieldlines, therepeatsarethecopiesuptotherightedgeatmost4096) {
  const struct {
    const char* text;  // the text after loading, or null for the default (a spacing of 529)
    int32_t speed;
    int frame;
    int first;  // the x of the first repeat drawn
    int count;
  } cases[] = {
      {nullptr, 1100, 1, 453, 2},
      {nullptr, 1100, 2, -647, 4},
      {"a", 1100, 1, -53, 47},  // a spacing of 23, the copies' text still 529 wide
      {"a", 94231, 1, -93184, 4096},
      {"a", 94232, 1, -93162, 4096},  // 4097 copies needed: the first is left out
      {nullptr, 2000000000, 1, 846 - 4095 * 529, 4096},
  };
  for (const auto& c : cases) {
    const std::string what = std::string(c.text ? c.text : "default") + " speed " +
                             std::to_string(c.speed) + " frame " + std::to_string(c.frame);
    auto* scene = new cameratest(nullptr);
    scene->iopt("speed:1", c.speed);
    scene->_load();
    if (c.text) scene->opt("text:scroll:1", c.text);
    const int step = c.text ? 23 : 529;
    for (int frame = 1; frame <= c.frame; ++frame) {
      records.clear();
      scene->_render();
    }
    std::vector<int> expected;
    for (int k = 0; k < c.count; ++k) expected.push_back(c.first + k * step);
    EXPECT_EQ(xsof(records, "large", repeat1colour), expected) << what;
  }
}

// No speed and no length of run overflows a line's 32-bit position: a line moving right (a
// negative speed) stops at the largest x, with no repeats, and one moving left by more than a
// spacing starts again at 0.
TEST_F(fieldlines, nospeedandnolengthofrunoverflowsthelinesposition) {
  const struct {
    int32_t speed;
    int32_t from;
    int32_t to;
  } cases[] = {
      {INT32_MIN, 1024, INT32_MAX},
      {-2, INT32_MAX - 1, INT32_MAX},
      {-2, INT32_MAX, INT32_MAX},
      {INT32_MAX, INT32_MIN + 5, 0},
  };
  for (const auto& c : cases) {
    records.clear();
    auto* scene = new cameratest(nullptr);
    scene->iopt("speed:1", c.speed);
    scene->_load();
    scene->field.scroll1x = c.from;
    scene->_render();
    EXPECT_EQ(scene->field.scroll1x, c.to) << c.speed << " from " << c.from;
    EXPECT_EQ(xsof(records, "large", lead1colour), std::vector<int>{c.from});
    if (c.speed < 0) {
      EXPECT_TRUE(xsof(records, "large", repeat1colour).empty()) << c.from;
    }
  }
}

}  // namespace
