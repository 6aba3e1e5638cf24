// How a scene stands in the scene it is drawn inside: the effect with its factor, the
// texture option and the tint come from the nearest scene that sets them.
#include "draw/standing.h"

#include <gtest/gtest.h>

namespace {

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
  layer.blue = -5;  // below 0 counts as 0
  standing particles = standin(&panorama, layer, std::nullopt);
  EXPECT_FLOAT_EQ(particles.tint[0], 128 / 255.0f);
  EXPECT_FLOAT_EQ(particles.tint[1], 125 / 255.0f);
  EXPECT_FLOAT_EQ(particles.tint[3], 0.0f);
}

}  // namespace
