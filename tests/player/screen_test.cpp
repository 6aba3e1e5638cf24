// The account's screen: what a step showed, kept in the order the account tells it, refilled
// at every step in the room of the one before.
#include "player/account/screen.h"

#include <gtest/gtest.h>

#include <sstream>

#include "drawrecord.h"

namespace {

record line(const char* on, int x, int y, const char* text) {
  return messageof<const char*>{on, x, y, 0xffffffffu, text};
}

// Each line as "ON Y TEXT: X X ...".
std::vector<std::string> lines(const screen& s) {
  std::vector<std::string> told;
  for (const shownline& l : s.lines) {
    std::ostringstream one;
    one << l.on << ' ' << l.y << ' ' << l.text << ':';
    for (int x : l.xs) one << ' ' << x;
    told.push_back(one.str());
  }
  return told;
}

TEST(screen, keepslinesinorderofscenetoldyandtextwiththeirxs) {
  screen s;
  for (const record& r :
       {line("small", 1, 20, "b"), line("small", 2, 20, "b"), line("large", 3, 20, "b"),
        line("small", 4, 10, "z"), line("small", 5, 20, "a"), line("small", 6, 20, "b"),
        line("\x01", 7, 0, ""), line(nullptr, 8, 0, nullptr)})
    EXPECT_TRUE(s.take(r));
  EXPECT_EQ(lines(s),
            (std::vector<std::string>{" 0 : 8", "\\x01 0 : 7", "large 20 b: 3", "small 10 z: 4",
                                      "small 20 a: 5", "small 20 b: 1 2 6"}));
  EXPECT_TRUE(s.drawn);
}

TEST(screen, keepsscenesbylabelandlookandcountsthem) {
  screen s;
  s.take(
      drawn({.scene = "shader(fx=blue):mesh:raven", .fx = "blue"}));  // fx in the label: not told
  s.take(drawn({.scene = "mesh:knot", .tx = "a"}));
  s.take(drawn({.scene = "mesh:knot", .tx = "a"}));
  s.take(drawn({.scene = "mesh:knot", .fx = "red"}));
  s.take(textureof<const char*>{0, "z"});
  s.take(textureof<const char*>{0, "a"});
  s.take(textureof<const char*>{0, "z"});
  s.take(textureof<const char*>{0, nullptr});
  std::vector<std::string> scenes;
  for (const shownscene& d : s.scenes) {
    std::ostringstream one;
    one << d.label << '[' << d.looks << "]x" << d.times;
    scenes.push_back(one.str());
  }
  EXPECT_EQ(scenes, (std::vector<std::string>{"mesh:knot[fx=\"red\"]x1", "mesh:knot[tx=\"a\"]x2",
                                              "shader(fx=blue):mesh:raven[]x1"}));
  EXPECT_EQ((std::vector<std::string>(s.textures.begin(), s.textures.end())),
            (std::vector<std::string>{"a", "z"}));
}

TEST(screen, clearedandrefilleditholdsonlywhatcameafter) {
  screen s, before;
  for (const record& r : {line("small", 1, 20, "a"), line("small", 2, 30, "b")}) s.take(r);
  s.take(drawn({.scene = "mesh:knot"}));
  s.take(displayof<const char*>{"dossier/sample", "caption"});
  before.take(line("small", 9, 30, "b"));
  EXPECT_FALSE(s.sameview(before));
  s.clear();
  EXPECT_FALSE(s.drawn);
  s.take(line("small", 5, 30, "b"));
  EXPECT_EQ(lines(s), (std::vector<std::string>{"small 30 b: 5"}));
  EXPECT_TRUE(s.scenes.empty());
  EXPECT_TRUE(s.captions.empty());
  EXPECT_TRUE(s.sameview(before)) << "the same line, scrolled";
  EXPECT_FALSE(s.lines == before.lines);
}

}  // namespace
