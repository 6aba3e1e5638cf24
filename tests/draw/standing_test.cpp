// How a scene stands in the scene it is drawn inside: its own placement in its parent's frame;
// the effect with its factor, the texture option and the tint come from the nearest scene that
// sets them.
#include "draw/standing.h"

#include <gtest/gtest.h>

#include "matrixcheck.h"

namespace {

TEST(standing, standsatitsownplacementinitsparentsframe) {
  const float moved[3] = {1, 2, 3}, sized[3] = {2, 3, 4}, turned[4] = {0, 0, 1, 1.57079633f};
  ownsettings outer;
  outer.translation = moved;
  const standing parent = standin(nullptr, outer, std::nullopt);
  struct framecase {
    const float *translation, *scale, *rotation;
    bool inparent;
    float frame[4][4];
  };
  // What a scene leaves unset stands neutral: not moved, of size 1, not turned.
  const framecase cases[] = {
      {nullptr, nullptr, nullptr, false, {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}},
      {nullptr, nullptr, nullptr, true, {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {1, 2, 3, 1}}},
      {nullptr, sized, nullptr, false, {{2, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 4, 0}, {0, 0, 0, 1}}},
      {nullptr, sized, nullptr, true, {{2, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 4, 0}, {1, 2, 3, 1}}},
      {nullptr, nullptr, turned, false, {{0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}},
      {moved, sized, turned, true, {{0, 2, 0, 0}, {-3, 0, 0, 0}, {0, 0, 4, 0}, {2, 4, 6, 1}}},
  };
  for (const framecase& c : cases) {
    SCOPED_TRACE(&c - cases);
    ownsettings own;
    own.translation = c.translation;
    own.scale = c.scale;
    own.rotation = c.rotation;
    expectmatrix(standin(c.inparent ? &parent : nullptr, own, std::nullopt).frame, c.frame);
  }
}

TEST(standing, takestheeffectanditsfactorfromthenearestscenethatsetsone) {
  ownsettings morph;
  morph.src = "morph-color";
  morph.factor = 0.9f;
  standing shader = standin(nullptr, morph, std::nullopt);
  EXPECT_EQ(shader.effect, "morph-color");
  EXPECT_FLOAT_EQ(shader.effectfactor, 0.9f);
  ownsettings cube;  // a mesh inside: its own factor is the base's 1
  standing mesh = standin(&shader, cube, std::nullopt);
  EXPECT_EQ(mesh.effect, "morph-color");
  EXPECT_FLOAT_EQ(mesh.effectfactor, 0.9f);
  ownsettings recoloured;  // fx (or effect) comes before src
  recoloured.fx = "color-red";
  recoloured.src = "basic";
  recoloured.factor = 2;
  standing red = standin(&mesh, recoloured, std::nullopt);
  EXPECT_EQ(red.effect, "color-red");
  EXPECT_FLOAT_EQ(red.effectfactor, 2);
  EXPECT_EQ(standin(nullptr, cube, std::nullopt).effect, std::nullopt);
}

TEST(standing, takesthetextureoptionbeforethetexturebound) {
  ownsettings slides;
  slides.tx = "a";
  standing set = standin(nullptr, slides, std::string("active"));
  EXPECT_EQ(set.texture, "a");
  standing slide = standin(&set, ownsettings{}, std::string("active"));
  EXPECT_EQ(slide.tx, "a");
  EXPECT_EQ(slide.texture, "a");
  standing other = standin(nullptr, ownsettings{}, std::string("active"));
  EXPECT_EQ(other.tx, std::nullopt);
  EXPECT_EQ(other.texture, "active");
  EXPECT_EQ(standin(&other, ownsettings{}, std::nullopt).texture, std::nullopt);
}

TEST(standing, tintsbyitsowncolourtimesitsparents) {
  ownsettings field;  // the field tests' colour
  field.red = field.green = field.blue = 125;
  standing panorama = standin(nullptr, field, std::nullopt);
  ownsettings layer;
  layer.alpha = 128;
  layer.red = 300;  // above 255 counts as 255
  layer.green = 51;
  layer.blue = -5;  // below 0 counts as 0
  standing particles = standin(&panorama, layer, std::nullopt);
  const float tint[4] = {128 / 255.0f, 125 / 255.0f, 0.2f * 125 / 255.0f, 0.0f};
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(particles.tint[i], tint[i]) << i;
}

}  // namespace
