// The host's world in the drawn frame: each of the sample's commands that dresses the hall
// changes the picture where that piece of the hall stands and nowhere else, and the walker
// walks across the floor. The player under wine and Xvfb plays one script of the sample that
// writes its frames as PNG: for each command the frame before it and after it at the same clock
// (render), so that nothing else moves between them.
#include "draw/world.h"

#include <gtest/gtest.h>

#include <string_view>

#include "draw/shapes.h"
#include "draw/stage.h"
#include "draw/water.h"
#include "windows/drawnrun.h"

namespace {

// The world with everything on that the commands below show, and the overlay "3".
worldstate dressed() {
  worldstate w;
  for (const char* flag :
       {"wall", "floor", "hall", "back", "under", "movie", "video", "character", "radar", "frame"})
    takesetting(w, flag, 1);
  takesetting(w, "overlay", std::string_view("3"));
  return w;
}

// Where the pieces whose names start with name stand on the picture.
std::vector<picturebox> piecesnamed(std::string_view name) {
  std::vector<picturebox> boxes;
  std::vector<worldpiece> all = backpieces(dressed());
  for (worldpiece& p : frontpieces(dressed(), 0)) all.push_back(std::move(p));
  for (const worldpiece& p : all)
    if (std::string_view(p.name).starts_with(name)) boxes.push_back(unitboxonpicture(p.frame));
  return boxes;
}

// The water's pool, its reflection (the band it fades down through), and the bands its waves
// roll in (water.h), on the picture.
std::vector<picturebox> pool() {
  return {unitboxonpicture(poolframe())};
}

std::vector<picturebox> reflection() {
  const float low[3] = {-1, sheenbottom, 0}, high[3] = {1, 1, 0};
  return {boxonpicture(poolframe(), low, high)};
}

std::vector<picturebox> waves() {
  std::vector<picturebox> bands;
  for (int wave = 0; wave < wavecount; ++wave) {
    float low[3] = {-1, 1, 0}, high[3] = {1, -1, 0};
    for (float x = -1; x <= 1; x += 1.0f / 64) {
      low[1] = std::min(low[1], waveheight(wave, x, 0, true) - wavethickness);
      high[1] = std::max(high[1], waveheight(wave, x, 0, true) + wavethickness);
    }
    bands.push_back(boxonpicture(poolframe(), low, high));
  }
  return bands;
}

// A command of the sample's (its mode, then its key) and where it changes the picture; at
// least least of those rectangles changes. The commands are typed in this order, each on what
// the ones before left.
struct worldcase {
  const char* name;
  const char* mode;
  char key;
  std::vector<picturebox> (*where)();
  double least;
};

const worldcase cases[] = {
    {"wall", "b", 'w', [] { return piecesnamed("wall"); }, 0.5},
    {"floor", "b", 'f', [] { return piecesnamed("floor"); }, 0.5},
    {"frame", "b", 'l', [] { return piecesnamed("frame"); }, 0.5},
    {"movie", "b", 'm', [] { return piecesnamed("movie screen"); }, 0.8},
    {"character", "b", 'c', [] { return piecesnamed("walker"); }, 0.1},
    {"backlight", "v", 'b', [] { return piecesnamed("back light"); }, 0.3},
    {"grid", "v", 'u', [] { return piecesnamed("floor grid"); }, 0.3},
    {"video", "v", 'v', [] { return piecesnamed("video screen"); }, 0.8},
    {"radar", "g", 'r', [] { return piecesnamed("radar"); }, 0.5},
    {"overlay", "o", '3', [] { return piecesnamed("overlay"); }, 0.5},
    {"water", "x", 'w', pool, 0.5},
    // The water, shown now: without the hall's reflection, and its waves stilled (at the clock
    // of 1 s, half a crest from where they stand still).
    {"reflection", "w", 'e', reflection, 0.2},
    {"waves", "w", 'w', waves, 0.3},
};

std::string script() {
  std::string text = "frame 60\n";  // the start macro
  for (const worldcase& c : cases) {
    for (const char* part : {"key n", c.mode, "\nrender\nsnapshot ", c.name, "-before\nkey "})
      text += part;
    text += c.key;
    for (const char* part : {"\nrender\nsnapshot ", c.name, "-after\n"}) text += part;
  }
  // The walker (shown by the case "character") walks to the left.
  return text + "key ngxa\nframe\nsnapshot walk-early\nframe 20\nsnapshot walk-late\n";
}

drawnrun dressing("world", {}, script());

bool changed(std::uint32_t a, std::uint32_t b) {
  return !similar(a, b, 3);
}

TEST(world, eachcommandchangesthepicturewhereitspiecestandsandnowhereelse) {
  ASSERT_TRUE(dressing.ready());
  for (const worldcase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<picturebox> boxes = c.where();
    ASSERT_FALSE(boxes.empty());
    const image before = dressing.frame(std::string(c.name) + "-before");
    const image after = dressing.frame(std::string(c.name) + "-after");
    auto within = [&](int x, int y, int margin) {
      return std::any_of(boxes.begin(), boxes.end(),
                         [&](const picturebox& b) { return regionof(b, margin).holds(x, y); });
    };
    int area = 0, inside = 0, outside = 0;
    count(before, {0, 0, 1024, 768}, [&](std::uint32_t p, int x, int y) {
      const bool differs = changed(p, after.at(x, y));
      if (within(x, y, 0)) {
        ++area;
        inside += differs;
      } else if (differs && !within(x, y, 2)) {
        ++outside;
      }
      return false;
    });
    EXPECT_GT(inside, c.least * area) << "of " << area << " pixels";
    EXPECT_LE(outside, inside / 100) << "changed elsewhere";
  }
}

// The walker's rectangle where the host's last step before the snapshot put it.
region walkerat(const std::string& snapshot) {
  const std::string step = lastbefore(dressing.played(), "snapshot " + snapshot, "walk");
  worldstate w = dressed();
  w.walkx = numberfield(step, "x");
  w.walky = numberfield(step, "y");
  w.facing = textfield(step, "facing");
  for (const worldpiece& p : frontpieces(w, 0))
    if (std::string_view(p.name) == "walker") {
      const shape& figure = shapeof(p.mesh);
      return regionof(boxonpicture(p.frame, figure.low, figure.high));
    }
  return {};
}

TEST(world, showsthewalkerwhereitswalksputit) {
  ASSERT_TRUE(dressing.ready());
  const region early = walkerat("walk-early");
  const region late = walkerat("walk-late");
  ASSERT_GT(early.area(), 400);
  ASSERT_LT(late.right, early.left) << "it walked to the left, past its own width";
  const image first = dressing.frame("walk-early"), second = dressing.frame("walk-late");
  // It left the one place and came to the other: each differs between the two pictures.
  for (const region& at : {early, late}) {
    const int differs = count(
        first, at, [&](std::uint32_t p, int x, int y) { return changed(p, second.at(x, y)); });
    EXPECT_GT(differs, at.area() / 5) << at.left << "," << at.top;
  }
}

}  // namespace
