// Where the scenes of a frame stand and how they are labelled, for the sketch and the drawn
// frame alike: labels of rectangles at one place stand one under another.
#include "player/pictures/placing.h"

#include <gtest/gtest.h>

#include "drawrecord.h"

namespace {

// A frame of scenes drawn from outside, each of a kind at x (scene units), scaled by size.
struct scenecase {
  const char* scene;
  scenekind kind;
  float x;
  float size;
};

frameview frameof(std::initializer_list<scenecase> scenes) {
  framemodel p;
  p.frame(1, 0);
  for (const scenecase& c : scenes)
    take(p, {.scene = c.scene,
             .x = c.x,
             .size = c.size,
             .kind = c.kind,
             .mesh = c.kind == scenekind::mesh ? "cube" : nullptr});
  return p.last();
}

TEST(placing, stackslabelsofrectanglesatoneplaceonly) {
  frameview view = frameof({{"lecture/casus", scenekind::content, 0, 1},
                            {"text/casus", scenekind::content, 0, 1},
                            {"image#4", scenekind::image, 0, 0.5f},  // another rectangle
                            {"shader(fx=red):mesh:knot", scenekind::shader, 0, 1},
                            {"slides/casus", scenekind::content, 0, 1},
                            {"mesh:cube", scenekind::mesh, 0, 1}});  // the cube fills its box
  EXPECT_EQ(labelrows(view), (std::vector<int>{0, 1, 0, -1, 2, 3}));
  // The panel of scale 1 covers the middle 256 pixels; its labels go down a row at a time.
  const picturebox box = boxof(view.scenes[1]);
  EXPECT_NEAR(box.left, 384, 1e-3);
  EXPECT_NEAR(box.top, 256, 1e-3);
  const glyphbox first = labelat(box, 0, 12), second = labelat(box, 1, 10);
  EXPECT_EQ(first.x, 387);
  EXPECT_EQ(first.y, 258);
  EXPECT_EQ(first.width, 12 * scenelabelfont().advance);
  EXPECT_EQ(second.y - first.y, scenelabelfont().pixels + 2);
  EXPECT_EQ(second.x, first.x);
}

TEST(placing, labelsascenewithitseffecttextureandslide) {
  frameview view = frameof({{"slides/casus", scenekind::content, 0, 1}});
  drawnscene s = view.scenes[0];
  EXPECT_EQ(scenelabel(s), "slides/casus");
  s.stands.effect.emplace("color-red");
  s.stands.texture.emplace("5");
  s.drawn.slide = 2;
  EXPECT_EQ(scenelabel(s), "slides/casus fx=color-red tx=5 slide 2");
  // In its look's colour, tinted, as ARGB.
  s.stands.tint[0] = 0.5f;
  EXPECT_EQ(scenecolour(s) >> 24, 128u);
  EXPECT_GT((scenecolour(s) >> 16) & 0xff, scenecolour(s) & 0xff);  // red over blue
}

}  // namespace
