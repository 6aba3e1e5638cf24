// Where the scenes of a frame stand and how they are labelled, for the sketch and the drawn
// frame alike: labels on backings inside the picture, none over another.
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

bool overlap(const glyphbox& a, const glyphbox& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool inside(const glyphbox& b) {
  return b.x >= 0 && b.y >= 0 && b.x + b.width <= 1024 && b.y + b.height <= 768;
}

// Every label stands on a backing inside the picture, none covers another, the note's corner
// included, and a label that finds no free place is counted.
void expectlegible(const labellayout& layout, size_t shaped) {
  EXPECT_EQ(layout.labels.size() + static_cast<size_t>(layout.leftout), shaped);
  std::vector<glyphbox> backings;
  for (const placedlabel& l : layout.labels) backings.push_back(l.backing);
  if (layout.leftout > 0) backings.push_back(layout.note.backing);
  for (size_t i = 0; i < backings.size(); ++i) {
    EXPECT_TRUE(inside(backings[i])) << i;
    for (size_t j = 0; j < i; ++j) EXPECT_FALSE(overlap(backings[i], backings[j])) << i << " " << j;
  }
  for (const placedlabel& l : layout.labels) {
    EXPECT_GE(l.at.x, l.backing.x);
    EXPECT_LE(l.at.x + l.at.width, l.backing.x + l.backing.width);
  }
}

TEST(placing, labelsstandinsidethepictureandnevercovereachother) {
  // Panels at one place, one beside the right edge, one far off the picture.
  frameview view = frameof({{"image#1", scenekind::image, 0, 1},
                            {"image#2", scenekind::image, 0, 1},
                            {"image#3", scenekind::image, 0, 1},
                            {"mesh:cube", scenekind::mesh, 4.5f, 0.5f},
                            {"image#4", scenekind::image, 40, 1},
                            {"shader(fx=red):mesh:knot", scenekind::shader, 0, 1}});
  const labellayout layout = placelabels(view);
  expectlegible(layout, 5);  // the shader has no shape of its own
  EXPECT_EQ(layout.leftout, 0);
  ASSERT_EQ(layout.labels.size(), 5u);
  EXPECT_EQ(layout.labels[0].at.x, 384 + 3) << "the first at its rectangle's top left corner";
  EXPECT_EQ(layout.labels[0].at.y, 256 + 2);
  EXPECT_EQ(layout.labels[1].at.x, layout.labels[0].at.x) << "the next under it";
  EXPECT_GT(layout.labels[1].at.y, layout.labels[0].at.y);
  EXPECT_EQ(layout.labels[3].at.x + layout.labels[3].at.width + 2, 1024) << "moved in at the edge";
}

TEST(placing, alabelthatfindsnoplaceiscountedinthecorner) {
  std::vector<std::string> names;
  for (int i = 0; i < 40; ++i) names.push_back("image#" + std::to_string(i));
  framemodel p;
  p.frame(1, 0);
  for (const std::string& name : names)
    take(p, {.scene = name.c_str(), .size = 0.1f, .kind = scenekind::image});
  const std::string longname(300, 'q');
  take(p, {.scene = longname.c_str(), .x = -2, .size = 0.5f, .kind = scenekind::image});
  const labellayout layout = placelabels(p.last());
  expectlegible(layout, 41);
  EXPECT_GT(layout.leftout, 0);
  EXPECT_EQ(layout.note.text, std::to_string(layout.leftout) + " labels left out");
  const placedlabel& cut = layout.labels.back();
  EXPECT_TRUE(cut.text.ends_with("...")) << cut.text;
  EXPECT_LE(cut.at.width, 1024 - 4);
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
