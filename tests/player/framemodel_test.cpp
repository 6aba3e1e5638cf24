// The picture of the last frame: a frame starts it afresh, a command that draws replaces it,
// one that draws nothing leaves it.
#include "player/observers/framemodel.h"

#include <gtest/gtest.h>

#include "draw/projection.h"
#include "drawrecord.h"

namespace {

record message(const char* text) {
  return messageof<const char*>{"small", 0, 0, 0, text};
}

std::vector<std::string> texts(const framemodel& p) {
  std::vector<std::string> all;
  for (const messageof<keptext>& line : p.last().lines) all.push_back(line.text.str());
  return all;
}

TEST(picture, keepsthelastframeuntilsomethingdrawsanew) {
  framemodel p;
  command c;
  p.frame(1, 0.5);
  p.take(message("one"));
  p.take(message("two"));
  p.begin(c, 1);                         // a key: it draws nothing
  p.take(dsof<const char*>{"flip", 1});  // and changes a setting, which is not drawing
  EXPECT_EQ(texts(p), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(p.last().frame, 1);
  p.begin(c, 2);  // a render: it draws
  p.take(message("three"));
  EXPECT_EQ(texts(p), (std::vector<std::string>{"three"}));
  EXPECT_EQ(p.last().frame, 1);  // still the number of the last frame begun
  p.frame(2, 1.0);               // a frame that draws nothing shows nothing
  EXPECT_TRUE(texts(p).empty());
  EXPECT_EQ(p.last().clock, 1.0);
}

// Each picture begins with no texture bound and none of the last picture's scenes, texts and
// textures, whatever room they left.
TEST(picture, beginseachframeafresh) {
  framemodel p;
  p.frame(1, 0.5);
  p.take(textureof<const char*>{0, "a texture name longer than sixteen bytes"});
  take(p, {.scene = "first", .depth = 0});
  take(p, {.scene = "second", .depth = 1});
  p.take(message("one"));
  p.take(displayof<const char*>{"first", "caption"});
  p.frame(2, 1.0);
  take(p, {.scene = "third", .depth = 0});
  ASSERT_EQ(p.last().scenes.size(), 1u);
  EXPECT_EQ(p.last().scenes[0].label(), "third");
  EXPECT_EQ(p.last().scenes[0].parent, -1);
  EXPECT_FALSE(p.last().scenes[0].bound) << "no texture bound in this frame";
  EXPECT_FALSE(p.last().scenes[0].stands.texture);
  EXPECT_TRUE(p.last().lines.empty());
  EXPECT_TRUE(p.last().captions.empty());
  EXPECT_TRUE(p.last().textures.empty());
}

// The frame model: each scene stands in the scene it was drawn inside, and takes its effect,
// texture and tint from it by the host's rule.
class standing : public ::testing::Test {
 protected:
  // A draw record at depth, placed at x and scaled by size.
  void draw(const char* scene, int depth, float x = 0, float size = 1, const char* fx = nullptr,
            const char* tx = nullptr) {
    take(p, {.scene = scene,
             .depth = depth,
             .x = x,
             .size = size,
             .fx = fx,
             .tx = tx,
             .alpha = alphas});
  }
  void bind(const char* texture) { p.take(textureof<const char*>{0, texture}); }
  const drawnscene& scene(size_t i) const { return p.last().scenes.at(i); }
  // Where a scene's centre stands on the picture, in pixels from the left.
  double centre(size_t i) const { return topicture({0, 0, 0}, scene(i).stands.frame).x; }
  framemodel p;
  int alphas = 255;
};

TEST_F(standing, standseachsceneinitsparentsframe) {
  p.frame(1, 0);
  draw("main", 0);
  draw("shader(fx=red):mesh:knot", 1, -3, 0.5f, "red");
  draw("mesh:knot", 2, 2);  // two of the shader's units to the right
  draw("back", 1, 1);
  draw("slide", 2);
  draw("deep", 3, 1);
  draw("second", 1, -1);
  std::vector<int> parents;
  for (const drawnscene& s : p.last().scenes) parents.push_back(s.parent);
  EXPECT_EQ(parents, (std::vector<int>{-1, 0, 1, 0, 3, 4, 0}));
  EXPECT_NEAR(centre(1), 512 - 3 * 128, 1e-3);
  EXPECT_NEAR(centre(2), 512 - 2 * 128, 1e-3);  // -3 + 0.5 × 2
  EXPECT_NEAR(centre(5), 512 + 2 * 128, 1e-3);
  EXPECT_NEAR(centre(6), 512 - 128, 1e-3);
  EXPECT_EQ(scene(2).stands.effect, "red");
  EXPECT_EQ(scene(3).stands.effect, std::nullopt);
}

TEST_F(standing, takesthetextureofthescenesitstandsinelsetheonebound) {
  p.frame(1, 0);
  draw("main", 0);
  bind("active");
  draw("layout", 1);
  draw("panel", 2);
  draw("slides", 1, 0, 1, nullptr, "5");
  draw("slide", 2);
  bind(nullptr);
  draw("last", 1);
  std::vector<std::optional<std::string>> textures;
  for (const drawnscene& s : p.last().scenes) textures.push_back(s.stands.texture);
  EXPECT_EQ(textures, (std::vector<std::optional<std::string>>{std::nullopt, "active", "active",
                                                               "5", "5", std::nullopt}));
  EXPECT_EQ(scene(4).bound, "active");
  p.frame(2, 0);  // a frame begins with no texture bound
  draw("main", 0);
  EXPECT_EQ(scene(0).stands.texture, std::nullopt);
  EXPECT_EQ(scene(0).parent, -1);
}

TEST_F(standing, tintsascenebythecoloursofthescenesitstandsin) {
  p.frame(1, 0);
  alphas = 51;
  draw("faded", 0);
  alphas = 255;
  draw("inside", 1);
  alphas = 300;  // beyond 255 counts as 255
  draw("deeper", 2);
  EXPECT_FLOAT_EQ(scene(1).stands.tint[0], 0.2f);
  EXPECT_FLOAT_EQ(scene(2).stands.tint[0], 0.2f);
  EXPECT_FLOAT_EQ(scene(2).stands.tint[1], 1.0f);
}

}  // namespace
