// The frame drawn through Direct3D 9, looked at in its pixels: the player under wine and Xvfb
// plays one script that writes its frames as PNG (snapshot), and a second that writes the
// SVG sketch of one of them, whose rectangles say where the drawn frame must show things.
#include <gtest/gtest.h>
#include <process.h>

#include <filesystem>
#include <map>
#include <regex>

#include "draw/textlayout.h"
#include "player/playerrun.h"
#include "windows/pixels.h"

namespace {

constexpr std::uint32_t background = 0x101018;

const char* const frames =
    "frame 60\n"
    "snapshot started\n"  // the status line, in mode c
    "key nxc\n"
    "frame\n"
    "snapshot circle\n"  // the circle: a sphere under project-color
    "key nra\n"
    "frame\n"
    "snapshot reset\n"  // every child hidden again
    "key nx5\n"
    "frame 10\n"
    "key ndr\n"
    "frame 10\n"
    "snapshot red\n"  // the layout's panels under color-red
    "key c\n"
    "frame 10\n"
    "snapshot normals\n"  // ... and under color-color, which paints their normals
    "scene panorama/0\n"
    "opt speed:1 4\n"
    "opt speed:2 2\n"
    "load\n"
    "frame 150\n"
    "snapshot scrolled\n"
    "frame 10\n"
    "snapshot scrolledmore\n";

// The number of a field in a trace line (0 when absent).
long long numberfield(const std::string& line, const std::string& name) {
  std::smatch found;
  if (!std::regex_search(line, found, std::regex("\"" + name + "\":(-?[0-9]+)"))) return 0;
  return std::stoll(found[1].str());
}

class drawnframe : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A folder of this test program's own: ctest runs each test in a program of its own.
    folder = std::filesystem::path(tempfile("drawnframes" + std::to_string(_getpid()), ""));
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    run = new playerrun(runplayer({"--png", folder.string(), "--trace", "-"}, frames));
    // The circle's frame again, as the sketch the drawn frame must agree with.
    const std::string upto = std::string(frames).substr(0, std::string(frames).find("key nra"));
    sketch = new playerrun(runplayer(
        {"--png", (folder / "again").string(), "--snapshot", (folder / "circle.svg").string()},
        upto));
  }
  static void TearDownTestSuite() {
    delete run;
    delete sketch;
  }
  void SetUp() override {
    ASSERT_EQ(run->status, 0) << run->err;
    ASSERT_EQ(sketch->status, 0) << sketch->err;
    ASSERT_EQ(run->err.find("no Direct3D device"), std::string::npos)
        << run->err << " (a display is needed: make test-windows runs Xvfb)";
  }
  static image frame(const std::string& name) {
    image picture;
    EXPECT_TRUE(readpng((folder / (name + ".png")).string(), picture)) << name;
    EXPECT_EQ(picture.width, 1024);
    EXPECT_EQ(picture.height, 768);
    return picture;
  }
  // The message records drawn on the text scene on, in order.
  static std::vector<std::string> lines(const std::string& on) {
    std::vector<std::string> found;
    for (const std::string& line : run->records("message"))
      if (textfield(line, "on") == on) found.push_back(line);
    return found;
  }
  static inline std::filesystem::path folder;
  static inline playerrun* run = nullptr;
  static inline playerrun* sketch = nullptr;
};

TEST_F(drawnframe, showsthestatuslinesglyphsinitscolourwhereitstands) {
  const std::string line = lines("dossier/sample").back();  // the status line of frame 60
  const font& f = fontof("dossier/sample");
  const int x = static_cast<int>(numberfield(line, "x")),
            y = static_cast<int>(numberfield(line, "y"));
  const auto colour = static_cast<std::uint32_t>(numberfield(line, "argb")) & 0xffffffu;
  const region at{x, y, x + linewidth(f, textfield(line, "text").size()), y + f.pixels};
  image started = frame("started");
  auto coloured = [&](std::uint32_t p, int, int) { return similar(p, colour, 24); };
  const int inside = count(started, at, coloured);
  const int all = count(started, {0, 0, 1024, 768}, coloured);
  EXPECT_GT(inside, 100) << "the status line's colour " << std::hex << colour;
  EXPECT_LT(all - inside, inside / 20) << "its colour elsewhere";
}

TEST_F(drawnframe, showsachildwhereitssketchstandsituntilthereset) {
  // The sphere's rectangle in the sketch of the same frame.
  const std::string svg = readfile((folder / "circle.svg").string());
  std::smatch found;
  ASSERT_TRUE(std::regex_search(
      svg, found,
      std::regex("data-scene=\"mesh:sphere\">\n<rect x=\"([0-9.]+)\" y=\"([0-9.]+)\" "
                 "width=\"([0-9.]+)\" height=\"([0-9.]+)\"")))
      << svg;
  const double left = std::stod(found[1]), top = std::stod(found[2]);
  const double right = left + std::stod(found[3]), bottom = top + std::stod(found[4]);
  image circle = frame("circle"), reset = frame("reset");
  // Where the two frames differ, below the sphere's label, near its rectangle: the sphere.
  const region around{static_cast<int>(left) - 40, static_cast<int>(top) + 16,
                      static_cast<int>(right) + 40, static_cast<int>(bottom) + 40};
  region drawn{1024, 768, 0, 0};
  count(circle, around, [&](std::uint32_t p, int x, int y) {
    if (similar(p, reset.at(x, y), 12)) return false;
    drawn = {std::min(drawn.left, x), std::min(drawn.top, y), std::max(drawn.right, x + 1),
             std::max(drawn.bottom, y + 1)};
    return true;
  });
  EXPECT_NEAR(drawn.left, left, 3);
  EXPECT_NEAR(drawn.right, right, 3);
  EXPECT_NEAR(drawn.bottom, bottom, 3);
  // After the reset only the background stands there, as before the key.
  const region inner{static_cast<int>(left) + 8, static_cast<int>(top) + 16,
                     static_cast<int>(right) - 8, static_cast<int>(bottom) - 8};
  auto plain = [](std::uint32_t p, int, int) { return similar(p, background, 4); };
  const int area = (inner.right - inner.left) * (inner.bottom - inner.top);
  EXPECT_EQ(count(reset, inner, plain), area);
  EXPECT_EQ(count(frame("started"), inner, plain), area);
  EXPECT_LT(count(circle, inner, plain), area / 20);
}

TEST_F(drawnframe, givestwoeffectstheircoloursofthelookstable) {
  image red = frame("red"), normals = frame("normals");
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

TEST_F(drawnframe, movesthescrollinglinebetweentwoframesasitsxmoves) {
  // The last two frames' plain lines, and how far the line moved between them.
  std::vector<std::string> plain = lines("plain");
  ASSERT_GE(plain.size(), 11u);
  const std::string& before = plain[plain.size() - 11];
  const std::string& after = plain.back();
  const int y = static_cast<int>(numberfield(after, "y"));
  const int moved = static_cast<int>(numberfield(before, "x") - numberfield(after, "x"));
  ASSERT_GT(moved, 0);
  image first = frame("scrolled"), second = frame("scrolledmore");
  // Its row of glyphs, right of the panel labels in the middle, where the line stands.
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

}  // namespace
