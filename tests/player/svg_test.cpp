// The snapshot: well-formed SVG (rsvg-convert reads it), texts escaped, the scenes where
// their nested placements put them and the text lines where their coordinates put them.
#include "player/pictures/svg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>

#include "draw/shapes.h"
#include "draw/textlayout.h"
#include "drawrecord.h"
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

struct picturelink {
  const char* path;
  const char* href;
};

void PrintTo(const picturelink& l, std::ostream* out) {
  *out << l.href;
}

class links : public ::testing::TestWithParam<picturelink> {};

TEST_P(links, leadtothepicturesfile) {
  EXPECT_EQ(hrefof(GetParam().path), GetParam().href);
}

INSTANTIATE_TEST_SUITE_P(
    cases, links,
    ::testing::Values(picturelink{"content/slides/casus/01.png", "content/slides/casus/01.png"},
                      picturelink{"AZaz09-._~/x", "AZaz09-._~/x"},
                      picturelink{"my slides/caf\xc3\xa9.png", "my%20slides/caf%C3%A9.png"},
                      picturelink{"a&b<c>\"d'#?%.png", "a%26b%3Cc%3E%22d%27%23%3F%25.png"},
                      picturelink{"a\\b\x01\x7f", "a%5Cb%01%7F"}));

// A frame with one mesh at each of the given scales, one inside the other.
frameview nestedmeshes(std::initializer_list<float> scales, const char* label) {
  framemodel p;
  p.frame(3, 0);
  int depth = 0;
  for (float size : scales)
    take(p,
         {.scene = label, .depth = depth++, .size = size, .kind = scenekind::mesh, .fx = "<red>"});
  return p.last();
}

TEST(snapshot, ofawkwardtextsisreadable) {
  if (!hasrsvg())
    GTEST_SKIP() << "rsvg-convert cannot be run from here (not installed, or under wine)";
  frameview view = nestedmeshes({-0.5f}, "mesh:\"knot\"&");  // a mirrored scene has a size
  view.lines.push_back({"small", 10, 20, 0x80ff0000u, "<&>\x01\xeb\xff\x7f\"'"});
  view.lines.push_back({"qem/\x02odd<", -40, 900, 0xff00ff00u, "off the frame"});
  view.lines.push_back({"plain", 0, 0, 0xffffffffu, ""});
  view.captions.push_back({"caption & \xe9", "scene<1>"});
  view.textures.push_back({0, nullptr});
  view.textures.push_back({0, "a&b"});
  std::string path = tempfile("awkward.svg", "");
  ASSERT_TRUE(writesvgfile(path, view));
  EXPECT_TRUE(converts(path)) << readfile(path);
  EXPECT_EQ(elements(readfile(path), "g class=\"scene\"").size(), 1u);
}

TEST(snapshot, leavesoutscenesplacedbeyondwhatfloatshold) {
  if (!hasrsvg()) GTEST_SKIP() << "rsvg-convert is not installed";
  std::string path = tempfile("overflow.svg", "");
  ASSERT_TRUE(writesvgfile(path, nestedmeshes({1, 1e30f, 1e30f}, "mesh:big")));
  std::string text = readfile(path);
  EXPECT_TRUE(converts(path)) << text;
  EXPECT_EQ(elements(text, "g class=\"scene\"").size(), 2u) << text;
  EXPECT_EQ(text.find("null"), std::string::npos) << text;
}

// The group of the scene with the label, and its rectangle's centre and size.
struct sketched {
  std::string group, rect, label;
  double x = 0, y = 0, width = 0, height = 0;
};

// Each scene's group holds its rectangle first; its label names it.
std::map<std::string, sketched> scenesof(const std::string& svg) {
  std::map<std::string, sketched> found;
  std::istringstream lines(svg);
  std::string line, group;
  while (std::getline(lines, line)) {
    if (line.starts_with("<g class=\"scene\"")) {
      group = line;
    } else if (!group.empty() && line.starts_with("<rect")) {
      sketched s{group, line, ""};
      s.width = number(line, "width");
      s.height = number(line, "height");
      s.x = number(line, "x") + s.width / 2;
      s.y = number(line, "y") + s.height / 2;
      found[attribute(group, "data-scene")] = s;
      group.clear();
    }
  }
  for (const std::string& label : elements(svg, "text class=\"label\""))
    if (auto at = found.find(attribute(label, "data-scene")); at != found.end())
      at->second.label = label;
  return found;
}

TEST(snapshot, placesameshinsidethesceneitisdrawnin) {
  if (!hasrsvg()) GTEST_SKIP() << "rsvg-convert is not installed";
  std::string svg = tempfile("trial.svg", "");
  playerrun run = runplayer({"--scene", "dossier/try", "--frames", "1", "--snapshot", svg});
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_TRUE(converts(svg));
  std::map<std::string, sketched> drawn = scenesof(readfile(svg));
  EXPECT_EQ(drawn.count("dossier/try"), 0u) << "a scene that only composes has no rectangle";
  EXPECT_EQ(drawn.count("shader(fx=red):mesh:knot"), 0u);
  // The knot inside its shader: at (-3, -2), scaled by 5 and turned, so at least as wide as
  // its shape scaled by 5, and less than that turned about the three axes can reach.
  ASSERT_EQ(drawn.count("mesh:knot"), 1u);
  const sketched& knot = drawn["mesh:knot"];
  const shape& knotshape = shapeof("knot");
  EXPECT_NEAR(knot.x, 512 - 3 * 128, knot.width / 10);  // its shape about its centre
  EXPECT_NEAR(knot.y, 384 + 2 * 128, knot.height / 10);
  const double across = 5 * 128 * (knotshape.high[0] - knotshape.low[0]);
  EXPECT_GT(knot.width, across * 0.7);
  EXPECT_LT(knot.width, across * std::sqrt(3.0));
  // The raven inside its shader at (2.5, -2, -2), scaled by 0.9, drawn blue.
  ASSERT_EQ(drawn.count("mesh:raven"), 1u);
  const sketched& raven = drawn["mesh:raven"];
  EXPECT_NEAR(raven.x, 512 + 2.5 * 128, raven.width / 10);
  EXPECT_NEAR(raven.y, 384 + 2 * 128, raven.height / 10);
  EXPECT_NE(raven.label.find(">mesh:raven fx=blue<"), std::string::npos) << raven.label;
  EXPECT_NE(knot.label.find(">mesh:knot fx=red<"), std::string::npos) << knot.label;
  const std::string blue = attribute(raven.rect, "stroke"), red = attribute(knot.rect, "stroke");
  EXPECT_GT(std::stoi(blue.substr(5, 2), nullptr, 16), std::stoi(blue.substr(1, 2), nullptr, 16));
  EXPECT_GT(std::stoi(red.substr(1, 2), nullptr, 16), std::stoi(red.substr(5, 2), nullptr, 16));
  // The poser, scaled by 1.5 and turned a quarter about y: as wide as its shape is deep.
  ASSERT_EQ(drawn.count("mesh:poser"), 1u);
  const shape& poser = shapeof("poser");
  EXPECT_NEAR(drawn["mesh:poser"].width, 1.5 * 128 * (poser.high[2] - poser.low[2]), 0.5);
  EXPECT_NEAR(drawn["mesh:poser"].height, 1.5 * 128 * (poser.high[1] - poser.low[1]), 0.5);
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
  for (const auto& [scene, s] : scenesof(text)) {
    EXPECT_EQ(scene.rfind("image#", 0), 0u) << "only the shown panels have a shape: " << scene;
    EXPECT_NEAR(s.width, 102.4, 0.01);
    EXPECT_NEAR(s.height, 102.4, 0.01);
    EXPECT_NE(s.label.find(" tx=active<"), std::string::npos) << s.label;
    centres[scene] = {s.x, s.y};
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
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& m = messages[i];
    std::smatch xy;
    ASSERT_TRUE(std::regex_search(m, xy, std::regex("\"x\":(-?[0-9]+),\"y\":(-?[0-9]+)")));
    std::string on = textfield(m, "on");
    EXPECT_EQ(attribute(lines[i], "data-on"), on);
    const font& f = fontof(on);
    EXPECT_EQ(number(lines[i], "font-size"), f.pixels);
    EXPECT_EQ(number(lines[i], "x"), std::stod(xy[1]));
    EXPECT_EQ(number(lines[i], "y") - f.ascent, std::stod(xy[2]));
    EXPECT_EQ(number(lines[i], "textLength"), linewidth(f, textfield(m, "text").size()));
    std::string shown = ">";
    shown += textfield(m, "text");
    EXPECT_NE(lines[i].find(shown + "</text>"), std::string::npos) << lines[i];
  }
}

}  // namespace

// The sample content as the sketch shows it: a slide set's current slide as its picture, linked
// by the path the catalogue writes, and a lecture with the lines of its text.
TEST(snapshot, linksaslidespicturebythecataloguespathandwritesalecturestext) {
  const std::string slides = tempfile("slides.svg", ""), lecture = tempfile("lecture.svg", "");
  playerrun shown = runplayer({"--snapshot", slides}, "frame 60\nkey ns1\nframe 2\n");
  ASSERT_EQ(shown.status, 0) << shown.err;
  const std::vector<std::string> images = elements(readfile(slides), "image");
  ASSERT_EQ(images.size(), 1u) << readfile(slides);
  EXPECT_EQ(attribute(images[0], "href"), "content/slides/convergence/01.png");
  EXPECT_EQ(attribute(images[0], "preserveAspectRatio"), "xMidYMid meet");
  shown = runplayer({"--snapshot", lecture}, "frame 60\nkey nld\nframe 2\n");
  ASSERT_EQ(shown.status, 0) << shown.err;
  const std::string text = readfile(lecture);
  for (const char* line : {">- one concern a file<", ">- a table, not copies<"})
    EXPECT_NE(text.find(line), std::string::npos) << line << " in " << text;
}
