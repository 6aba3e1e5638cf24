// The looks of the effects: every effect the plug-ins name has a look of its own, distinct
// from every other and from the neutral look that any other effect gets.
#include "draw/looks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Every effect the plug-ins name: the trial's and the sample's shaders, the sample's circles,
// the d and p modes' colours, the morph's shader sources.
const std::vector<std::string> named = {"red",         "blue",        "project-color", "color-blue",
                                        "color-red",   "color-color", "color-mix",     "color-id",
                                        "align-color", "basic",       "morph-color"};

// Gathers what a look does to the picture into one comparable value. The effect's name is left
// out, since it would make any two looks differ.
auto fields(const look& l) {
  return std::make_tuple(l.colour[0], l.colour[1], l.colour[2], l.glow[0], l.glow[1], l.glow[2],
                         l.painted, l.wireframe, l.morph);
}

std::string triple(const float v[3]) {
  char text[64];
  std::snprintf(text, sizeof text, "%g %g %g", v[0], v[1], v[2]);
  return text;
}

// A look as a line: its effect, colour, glow, what paints it, and its wireframe and morph.
std::string described(const look& l) {
  const char* paints[] = {"material", "normals", "positions", "height", "identity"};
  return '"' + std::string(l.effect) + "\" colour " + triple(l.colour) + ", glow " +
         triple(l.glow) + ", " + paints[static_cast<int>(l.painted)] +
         (l.wireframe ? ", wireframe" : "") + (l.morph ? ", morph" : "");
}

TEST(looks, givetheeffectsthepluginsnameeachalookofitsown) {
  std::vector<std::string> listed;
  for (const look& l : looks()) listed.push_back(l.effect);
  // Compares the order as well as the names, so a new look has to be added to both lists at the
  // same position.
  EXPECT_EQ(listed, named);
  for (const std::string& effect : named) EXPECT_EQ(lookof(effect).effect, effect);
  EXPECT_TRUE(lookof("morph-color").morph);
  EXPECT_TRUE(lookof("color-mix").wireframe);
}

TEST(looks, arepairwisedistinctandnoneisneutral) {
  // The neutral look goes in with the others, so the pairs below also cover each effect against
  // it.
  std::vector<const look*> all{&neutrallook()};
  for (const look& l : looks()) all.push_back(&l);
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j)
      EXPECT_NE(fields(*all[i]), fields(*all[j])) << all[i]->effect << " and " << all[j]->effect;
}

TEST(looks, havethesecoloursglowsandpaints) {
  std::vector<std::string> table;
  for (const look& l : looks()) table.push_back(described(l));
  EXPECT_EQ(table, (std::vector<std::string>{
                       R"("red" colour 0.85 0.15 0.12, glow 0 0 0, material)",
                       R"("blue" colour 0.15 0.3 0.9, glow 0 0 0, material)",
                       R"("project-color" colour 1 1 1, glow 0.1 0.1 0.1, positions)",
                       R"("color-blue" colour 0.25 0.45 1, glow 0 0.05 0.35, material)",
                       R"("color-red" colour 1 0.25 0.2, glow 0.35 0 0, material)",
                       R"("color-color" colour 1 1 1, glow 0 0 0, normals)",
                       R"("color-mix" colour 0.7 0.25 0.85, glow 0.15 0 0.2, material, wireframe)",
                       R"("color-id" colour 1 1 1, glow 0 0 0, identity)",
                       R"("align-color" colour 0.1 0.6 0.7, glow 0 0 0, height)",
                       R"("basic" colour 0.95 0.9 0.8, glow 0 0 0, material)",
                       R"("morph-color" colour 1 1 1, glow 0 0 0, normals, morph)",
                   }));
  EXPECT_EQ(described(neutrallook()), R"("" colour 0.75 0.75 0.75, glow 0 0 0, material)");
}

TEST(looks, ofanyothereffectareneutral) {
  // Names match whole and with case, so a trailing space or a missing ending gives the neutral
  // look. The second name is split into two literals because a hex escape takes in every hex digit
  // after it, and the following "ffec" would be read as part of the number. Comparing addresses
  // shows that it is the one shared neutral look.
  for (const char* other : {"",
                            "\xeb"
                            "ffect",
                            "effect", "fx=red", "RED", "red ", "color-"})
    EXPECT_EQ(&lookof(other), &neutrallook()) << other;
}

void expectcolour(colour3 got, float r, float g, float b) {
  EXPECT_FLOAT_EQ(got.red, r);
  EXPECT_FLOAT_EQ(got.green, g);
  EXPECT_FLOAT_EQ(got.blue, b);
}

TEST(paint, takesthecolourfromthematerialorfromeachvertex) {
  struct vertexcase {
    const char* effect;
    float position[3], normal[3];
    float colour[3];
  };
  const vertexcase cases[] = {
      {"red", {0, 1, 0}, {0, 1, 0}, {0.85f, 0.15f, 0.12f}},
      // normals: (n + 1) / 2
      {"color-color", {0, 1, 0}, {0, 1, 0}, {0.5f, 1, 0.5f}},
      {"color-color", {0, 0, 0}, {0.6f, -0.8f, 0}, {0.8f, 0.1f, 0.5f}},
      // positions: (p + 1) / 2 inside the unit box, its nearest side outside it
      {"project-color", {0.5f, -0.5f, 0.2f}, {0, 1, 0}, {0.75f, 0.25f, 0.6f}},
      {"project-color", {0.5f, -1, 3}, {0, 1, 0}, {0.75f, 0, 1}},
      {"project-color", {-3, 3, -1.5f}, {0, 1, 0}, {0, 1, 0}},
      // height: the colour at the bottom, grey halfway, its complement at the top, and the same
      // beyond them
      {"align-color", {0.5f, -1, 3}, {0, 1, 0}, {0.1f, 0.6f, 0.7f}},
      {"align-color", {0, -3, 0}, {0, 1, 0}, {0.1f, 0.6f, 0.7f}},
      {"align-color", {0, 0, 0}, {0, 1, 0}, {0.5f, 0.5f, 0.5f}},
      {"align-color", {0, 1, 0}, {0, 1, 0}, {0.9f, 0.4f, 0.3f}},
      {"align-color", {0, 3, 0}, {0, 1, 0}, {0.9f, 0.4f, 0.3f}},
  };
  for (const vertexcase& c : cases) {
    SCOPED_TRACE(std::string(c.effect) + " at " + triple(c.position) + " facing " +
                 triple(c.normal));
    expectcolour(paintedcolour(lookof(c.effect), c.position, c.normal, "a"), c.colour[0],
                 c.colour[1], c.colour[2]);
  }
}

// Each part of the colour is one byte of the label's FNV-1a hash, from 0.25 for 0 to 1 for 255.
TEST(paint, makestheidentitycolourfromthreebytesofthelabelshash) {
  struct labelcase {
    const char* label;
    unsigned bytes[3];  // the hash's lowest three, lowest first
  };
  const labelcase cases[] = {
      {"a", {0x2c, 0x29, 0x0c}},       // FNV-1a 0xe40c292c
      {"foobar", {0x68, 0xf9, 0x9c}},  // FNV-1a 0xbf9cf968
  };
  auto level = [](unsigned byte) { return 0.25f + 0.75f * static_cast<float>(byte) / 255; };
  for (const labelcase& c : cases) {
    SCOPED_TRACE(c.label);
    expectcolour(identitycolour(c.label), level(c.bytes[0]), level(c.bytes[1]), level(c.bytes[2]));
  }
  // The darkest part and the brightest: hashes 0x598dff00 and 0xf6002bff.
  expectcolour(identitycolour("scene:5846"), 0.25f, 1, level(0x8d));
  expectcolour(identitycolour("scene:12449"), 1, level(0x2b), 0.25f);
}

TEST(paint, givesthesamelabelthesamecolourandotherlabelsothers) {
  const look& id = lookof("color-id");
  const float p[3] = {}, n[3] = {0, 0, -1};
  // The position and normal play no part in this look: the result is that of the label alone.
  colour3 a = paintedcolour(id, p, n, "scene:1"), again = identitycolour("scene:1");
  EXPECT_EQ(std::tie(a.red, a.green, a.blue), std::tie(again.red, again.green, again.blue));
  std::vector<std::tuple<float, float, float>> seen;
  for (const char* label : {"scene:0", "scene:1", "scene:2", "scene:3", "image#1", "image#2"}) {
    colour3 c = identitycolour(label);
    for (float part : {c.red, c.green, c.blue}) {
      // The lower bound keeps a label's colour from coming out black or nearly so.
      EXPECT_GE(part, 0.25f) << label;
      EXPECT_LE(part, 1.0f) << label;
    }
    // Labels that differ in one character must still get different colours, so each is checked
    // against all those before it.
    auto key = std::make_tuple(c.red, c.green, c.blue);
    for (const auto& other : seen) EXPECT_NE(key, other) << label;
    seen.push_back(key);
  }
}

TEST(morph, movesbyhalfthefactorbetweennoneandall) {
  EXPECT_FLOAT_EQ(morphamount(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(morphamount(-1.0f), 0.0f);
  EXPECT_FLOAT_EQ(morphamount(-0.5f), 0.0f);
  EXPECT_FLOAT_EQ(morphamount(0.01f), 0.005f);  // just above none
  EXPECT_FLOAT_EQ(morphamount(0.4f), 0.2f);     // the morph's least factor
  EXPECT_FLOAT_EQ(morphamount(1.4f), 0.7f);     // and its greatest
  EXPECT_FLOAT_EQ(morphamount(2.0f), 1.0f);
  EXPECT_FLOAT_EQ(morphamount(3.0f), 1.0f);
  EXPECT_FLOAT_EQ(morphamount(std::nanf("")), 0.0f);
}

TEST(light, comesfromtheupperleftinfrontofthepicture) {
  const light& l = framelight();
  EXPECT_NEAR(std::hypot(l.direction[0], l.direction[1], l.direction[2]), 1.0, 1e-6);
  EXPECT_GT(l.direction[0], 0);  // it travels to the right,
  EXPECT_LT(l.direction[1], 0);  // down
  EXPECT_GT(l.direction[2], 0);  // and into the picture
  EXPECT_LT(l.ambient[0], l.colour[0]);
  // From (-3, 4, -5): white, over a grey ambient.
  const float length = std::sqrt(50.0f), travels[3] = {3 / length, -4 / length, 5 / length};
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(l.direction[i], travels[i]) << i;
  EXPECT_EQ(triple(l.colour), "1 1 1");
  EXPECT_EQ(triple(l.ambient), "0.3 0.3 0.3");
}

}  // namespace
