// The frame drawn through Direct3D 9, looked at in its pixels: the player under wine and Xvfb
// plays a script of the sample dossier and one of the field test, each writing its frames as
// PNG (snapshot), and a third that writes the SVG sketch of one of them, whose rectangles say
// where the drawn frame must show things.
#include <gtest/gtest.h>

#include <regex>

#include "draw/textlayout.h"
#include "windows/drawnrun.h"

namespace {

constexpr std::uint32_t background = 0x101018;

const char* const frames =
    "frame 60\n"
    "snapshot started\n"  // the status line, in mode c
    "key nxc\n"
    "frame\n"
    "snapshot circle\n"  // the circle: a sphere under project-color
    "key c\n"
    "frame\n"
    "snapshot hidden\n"  // and hidden again
    "key nra\n"
    "key nx5\n"
    "frame 10\n"
    "key ndr\n"
    "frame 10\n"
    "snapshot red\n"  // the layout's panels under color-red
    "key c\n"
    "frame 10\n"
    "snapshot normals\n";  // ... and under color-color, which paints their normals

// The field test as the main scene from the start, the hall bare: its lines scroll, then its
// stage 5 ramps the background's colour and brings in its particle layers.
const char* const fieldframes =
    "opt speed:1 4\n"
    "opt speed:2 2\n"
    "load\n"
    "frame 150\n"
    "snapshot scrolled\n"
    "frame 10\n"
    "snapshot scrolledmore\n"
    "set selection 5\n"
    "iopt update 1\n"
    "frame\n"
    "advance 30\n"
    "frame\n"
    "snapshot rampearly\n"
    "advance 70\n"
    "frame\n"
    "snapshot ramplate\n";

// The median of red, green and blue added up over the pixels of a region.
int medianbrightness(const image& picture, const region& r) {
  std::vector<int> values;
  count(picture, r, [&](std::uint32_t p, int, int) {
    values.push_back(static_cast<int>(((p >> 16) & 0xffu) + ((p >> 8) & 0xffu) + (p & 0xffu)));
    return false;
  });
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// The runs the tests look at, each played when a test first asks for it.
drawnrun sample("drawnframes", {}, frames);
drawnrun field("fieldtest", {"--scene", "panorama/0"}, fieldframes, true);
// The circle's frame again, as the sketch the drawn frame must agree with.
drawnrun circle("circle", {}, std::string(frames).substr(0, std::string(frames).find("key c\n")),
                true);

// The message records of a run drawn on the text scene on, in order.
std::vector<std::string> lines(const playerrun& of, const std::string& on) {
  std::vector<std::string> found;
  for (const std::string& line : of.records("message"))
    if (textfield(line, "on") == on) found.push_back(line);
  return found;
}

TEST(drawnframe, showsthestatuslinesglyphsinitscolourwhereitstands) {
  ASSERT_TRUE(sample.ready());
  const std::string line =
      lastbefore(sample.played(), "snapshot started", "message", "on", "dossier/sample");
  const font& f = fontof("dossier/sample");
  const int x = static_cast<int>(numberfield(line, "x")),
            y = static_cast<int>(numberfield(line, "y"));
  const auto colour = static_cast<std::uint32_t>(numberfield(line, "argb")) & 0xffffffu;
  const region at{x, y, x + linewidth(f, textfield(line, "text").size()), y + f.pixels};
  image started = sample.frame("started");
  auto coloured = [&](std::uint32_t p, int, int) { return similar(p, colour, 24); };
  const int inside = count(started, at, coloured);
  const int all = count(started, {0, 0, 1024, 768}, coloured);
  EXPECT_GT(inside, 100) << "the status line's colour " << std::hex << colour;
  EXPECT_LT(all - inside, inside / 20) << "its colour elsewhere";
}

TEST(drawnframe, showsachildwhereitssketchstandsuntilitishiddenagain) {
  ASSERT_TRUE(sample.ready());
  ASSERT_TRUE(circle.ready());
  // The sphere's rectangle in the sketch of the same frame.
  const std::optional<region> box = sketchbox(circle.sketch(), "mesh:sphere");
  ASSERT_TRUE(box);
  image started = sample.frame("started"), shown = sample.frame("circle"),
        hidden = sample.frame("hidden");
  // Where the frames with and without it differ, below the sphere's label, near its
  // rectangle: the sphere.
  const region around{box->left - 40, box->top + 16, box->right + 40, box->bottom + 40};
  region drawn{1024, 768, 0, 0};
  count(shown, around, [&](std::uint32_t p, int x, int y) {
    if (similar(p, hidden.at(x, y), 12)) return false;
    drawn = {std::min(drawn.left, x), std::min(drawn.top, y), std::max(drawn.right, x + 1),
             std::max(drawn.bottom, y + 1)};
    return true;
  });
  EXPECT_NEAR(drawn.left, box->left, 3);
  EXPECT_NEAR(drawn.right, box->right, 3);
  EXPECT_NEAR(drawn.bottom, box->bottom, 3);
  // Hidden again, what stood there before the key stands there again.
  const region inner{box->left + 8, box->top + 16, box->right - 8, box->bottom - 8};
  auto before = [&](const image& picture) {
    return count(picture, inner,
                 [&](std::uint32_t p, int x, int y) { return similar(p, started.at(x, y), 4); });
  };
  EXPECT_EQ(before(hidden), inner.area());
  EXPECT_LT(before(shown), inner.area() / 20);
}

TEST(drawnframe, givestwoeffectstheircoloursofthelookstable) {
  ASSERT_TRUE(sample.ready());
  image red = sample.frame("red"), normals = sample.frame("normals");
  // Mean red, green and blue where the two frames differ (the layout's panels).
  double sums[2][3] = {};
  int differing = count(red, {0, 0, 1024, 768}, [&](std::uint32_t p, int x, int y) {
    const std::uint32_t q = normals.at(x, y);
    if (similar(p, q, 40)) return false;
    for (int c = 0; c < 3; ++c) {
      sums[0][c] += (p >> (16 - 8 * c)) & 0xffu;
      sums[1][c] += (q >> (16 - 8 * c)) & 0xffu;
    }
    return true;
  });
  ASSERT_GT(differing, 10000);
  // color-red: red well over green and blue; color-color on a panel facing the viewer, its
  // normal (0, 0, -1) painted as (0.5, 0.5, 0): red and green alike, over blue.
  EXPECT_GT(sums[0][0], 2 * sums[0][1]);
  EXPECT_GT(sums[0][0], 2 * sums[0][2]);
  EXPECT_NEAR(sums[1][0], sums[1][1], 0.2 * sums[1][0]);
  EXPECT_GT(sums[1][0], 2 * sums[1][2]);
}

TEST(drawnframe, movesthescrollinglinebetweentwoframesasitsxmoves) {
  // The last two frames' plain lines, and how far the line moved between them.
  ASSERT_TRUE(field.ready());
  std::vector<std::string> plain = lines(field.played(), "plain");
  ASSERT_GE(plain.size(), 11u);
  const std::string& before = plain[plain.size() - 11];
  const std::string& after = plain.back();
  const int y = static_cast<int>(numberfield(after, "y"));
  const int moved = static_cast<int>(numberfield(before, "x") - numberfield(after, "x"));
  ASSERT_GT(moved, 0);
  image first = field.frame("scrolled"), second = field.frame("scrolledmore");
  // Its row of glyphs, right of the middle, where the line stands on the bare hall.
  const int from = std::max(640, static_cast<int>(numberfield(before, "x")));
  const region row{from, y, 1024 - moved, y + fontof("plain").pixels};
  auto unlike = [&](int shift) {
    return count(second, row, [&](std::uint32_t p, int x, int yy) {
      return !similar(p, first.at(x + shift, yy), 24);
    });
  };
  const int glyphs =
      count(first, row, [](std::uint32_t p, int, int) { return !similar(p, background, 24); });
  ASSERT_GT(glyphs, 200);
  EXPECT_LT(unlike(moved), glyphs / 50) << "moved " << moved;
  EXPECT_GT(unlike(0), glyphs / 4);
}

TEST(drawnframe, givesthebackgroundthecolourthatthefieldtestsrampwrites) {
  ASSERT_TRUE(field.ready());
  std::vector<std::uint32_t> seen;
  for (const std::string at : {"rampearly", "ramplate"}) {
    const std::string set = lastbefore(field.played(), "snapshot " + at, "cm", "name", "bgcolor");
    const std::string value = textfield(set, "value");
    std::smatch rgb;
    ASSERT_TRUE(std::regex_match(value, rgb, std::regex("\\((\\d+),(\\d+),(\\d+)\\)"))) << set;
    const auto colour = static_cast<std::uint32_t>(std::stoi(rgb[1]) << 16 |
                                                   std::stoi(rgb[2]) << 8 | std::stoi(rgb[3]));
    // The bare hall shows the background over most of the picture, in that colour exactly.
    const int shown = count(field.frame(at), {0, 0, 1024, 768},
                            [&](std::uint32_t p, int, int) { return similar(p, colour, 1); });
    EXPECT_GT(shown, 1024 * 768 / 3) << at << ": " << value;
    seen.push_back(colour);
  }
  EXPECT_NE(seen[0], seen[1]) << "two points of the ramp";
}

TEST(drawnframe, showsnoslideofthesetsthefieldtesthidesbutthoseofitsmediasets) {
  ASSERT_TRUE(field.ready());
  const std::string svg = field.sketch();
  const struct {
    const char* set;
    bool shown;
  } sets[] = {{"slides/panorama/persons", false}, {"slides/panorama/things", false},
              {"slides/panorama/places", false},  {"slides/panorama/media", true},
              {"slides/camera/persons", true},    {"slides/camera/media", true},
              {"alt/camera/persons", true}};
  const image picture = field.frame("ramplate");
  for (const auto& [set, shown] : sets) {
    const std::optional<region> box = sketchbox(svg, set);
    ASSERT_TRUE(box) << set;
    // The middle of the set's card, where its slide stands, against a strip along the top of
    // the card inside its outline, where the card alone is filled.
    const int w = box->right - box->left, h = box->bottom - box->top;
    const region middle{box->left + w / 4, box->top + h / 3, box->right - w / 4,
                        box->top + 2 * h / 3};
    const region edge{box->left + 8, box->top + 3, box->right - 8, box->top + 7};
    const int lift = medianbrightness(picture, middle) - medianbrightness(picture, edge);
    if (shown)
      EXPECT_GT(lift, 24) << set;
    else
      EXPECT_LT(std::abs(lift), 12) << set;
  }
}

}  // namespace
