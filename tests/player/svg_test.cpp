// The snapshot: well-formed SVG (rsvg-convert reads it), texts escaped, and the panels and
// text lines where their coordinates put them.
#include "player/observers/svg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <regex>

#include "playerrun.h"

namespace {

// Under wine, std::system runs cmd.exe, which finds no rsvg-convert (wine can start a Linux
// program but not wait for its exit status), so these checks run on Linux only.
bool hasrsvg() {
  return std::system("rsvg-convert --version >/dev/null 2>&1") == 0;
}

// Whether rsvg-convert turns the SVG file into a PNG.
bool converts(const std::string& svg) {
  std::string png = svg + ".png";
  std::string line = "rsvg-convert -o '" + png + "' '" + svg + "' 2>/dev/null";
  return std::system(line.c_str()) == 0;
}

// The value of an attribute in an element's text ("" when absent).
std::string attribute(const std::string& element, const std::string& name) {
  std::smatch found;
  std::regex pattern(" " + name + "=\"([^\"]*)\"");
  return std::regex_search(element, found, pattern) ? found[1].str() : "";
}

double number(const std::string& element, const std::string& name) {
  return std::atof(attribute(element, name).c_str());
}

// The elements <NAME ...> (their opening tag, and for texts also the text) in order.
std::vector<std::string> elements(const std::string& svg, const std::string& name) {
  std::vector<std::string> found;
  std::regex pattern("<" + name + "[ >][^\n]*");
  for (auto i = std::sregex_iterator(svg.begin(), svg.end(), pattern); i != std::sregex_iterator();
       ++i)
    found.push_back(i->str());
  return found;
}

struct escape {
  const char* bytes;
  const char* xml;
};

void PrintTo(const escape& e, std::ostream* out) {
  *out << e.xml;
}

class escapes : public ::testing::TestWithParam<escape> {};

TEST_P(escapes, makeanybytesvalidxml) {
  EXPECT_EQ(xmltext(GetParam().bytes), GetParam().xml);
}

INSTANTIATE_TEST_SUITE_P(
    cases, escapes,
    ::testing::Values(escape{"plain text", "plain text"},
                      escape{"a<b & c>\"d'", "a&lt;b &amp; c&gt;&quot;d&apos;"},
                      escape{"\xeb"
                             "ffect",
                             "&#xeb;ffect"},
                      escape{"\xc3\xa9", "&#xc3;&#xa9;"},
                      escape{"\x01\t\x1f\x7f", "&#x2401;&#x2409;&#x241f;&#x2421;"}));

TEST(snapshot, ofawkwardtextsisreadable) {
  if (!hasrsvg())
    GTEST_SKIP() << "rsvg-convert cannot be run from here (not installed, or under wine)";
  frameview view;
  view.frame = 3;
  view.lines.push_back({"small", 10, 20, 0x80ff0000u, "<&>\x01\xeb\xff\x7f\"'"});
  view.lines.push_back({"qem/\x02odd<", -40, 900, 0xff00ff00u, "off the frame"});
  view.captions.push_back({"caption & \xe9", "scene<1>"});
  view.scenes.push_back({"mesh:\"knot\"&", std::string("fx=<red>"), std::nullopt});
  view.scenes.back().scale[0] = -0.5f;  // a mirrored scene still has a size
  view.textures.push_back({0, std::nullopt});
  view.textures.push_back({0, std::string("a&b")});
  std::string path = tempfile("awkward.svg", "");
  ASSERT_TRUE(writesvgfile(path, view));
  EXPECT_TRUE(converts(path)) << readfile(path);
}

TEST(snapshot, showsthelayoutspanelsastheirgrid) {
  if (!hasrsvg())
    GTEST_SKIP() << "rsvg-convert cannot be run from here (not installed, or under wine)";
  std::string svg = tempfile("layout.svg", "");
  playerrun run = runplayer({"--scene", "scene/x", "--frames", "2", "--snapshot", svg});
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_TRUE(converts(svg));
  std::string text = readfile(svg);
  // Layout 4's panels, by their defaults: scale 0.4, at x -0.5 and 0.5, y 1.4 and 0.4.
  std::map<std::string, std::pair<double, double>> centres;
  std::vector<std::string> groups = elements(text, "g"), rects = elements(text, "rect");
  ASSERT_EQ(rects.size(), groups.size() + 1);  // the frame's background, then one a scene
  for (size_t i = 0; i < groups.size(); ++i) {
    const std::string& r = rects[i + 1];
    if (attribute(groups[i], "data-scene").rfind("image#", 0) != 0) continue;
    EXPECT_NEAR(number(r, "width"), 102.4, 0.01);
    EXPECT_NEAR(number(r, "height"), 102.4, 0.01);
    centres[attribute(groups[i], "data-scene")] = {number(r, "x") + number(r, "width") / 2,
                                                   number(r, "y") + number(r, "height") / 2};
  }
  ASSERT_EQ(centres.size(), 4u) << text;
  std::vector<std::pair<double, double>> expected{
      {448, 204.8}, {576, 204.8}, {448, 332.8}, {576, 332.8}};  // 512 + 128x, 384 - 128y
  size_t i = 0;
  for (const auto& [scene, centre] : centres) {
    EXPECT_NEAR(centre.first, expected[i].first, 0.02) << scene;
    EXPECT_NEAR(centre.second, expected[i].second, 0.02) << scene;
    ++i;
  }
  EXPECT_NE(text.find("textures bound: 0:active"), std::string::npos) << text;
}

TEST(snapshot, placesthetextlinesofafieldtestframeattheircoordinates) {
  if (!hasrsvg())
    GTEST_SKIP() << "rsvg-convert cannot be run from here (not installed, or under wine)";
  std::string svg = tempfile("field.svg", "");
  playerrun run =
      runplayer({"--scene", "panorama/1", "--frames", "300", "--snapshot", svg, "--trace", "-"});
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_TRUE(converts(svg));
  std::string text = readfile(svg);
  std::vector<std::string> lines = elements(text, "text class=\"line\"");
  std::vector<std::string> messages;
  for (const std::string& m : run.records("message"))
    if (m.find("\"frame\":300,") != std::string::npos) messages.push_back(m);
  ASSERT_FALSE(messages.empty());
  ASSERT_EQ(lines.size(), messages.size()) << text;
  const std::map<std::string, int> sizes{{"small", 16}, {"plain", 24}, {"large", 36}};
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& m = messages[i];
    std::smatch xy;
    ASSERT_TRUE(std::regex_search(m, xy, std::regex("\"x\":(-?[0-9]+),\"y\":(-?[0-9]+)")));
    std::string on = textfield(m, "on");
    EXPECT_EQ(attribute(lines[i], "data-on"), on);
    EXPECT_EQ(number(lines[i], "font-size"), sizes.at(on));
    EXPECT_EQ(number(lines[i], "x"), std::stod(xy[1]));
    EXPECT_EQ(number(lines[i], "y") - sizes.at(on), std::stod(xy[2]));
    std::string shown = ">";
    shown += textfield(m, "text");
    EXPECT_NE(lines[i].find(shown + "</text>"), std::string::npos) << lines[i];
  }
}

}  // namespace
