// The host's world in the drawn frame: each of the sample's commands that dresses the hall
// changes the picture where that piece of the hall stands and nowhere else, and the walker
// walks across the floor. The player under wine and Xvfb plays one script of the sample that
// writes its frames as PNG: for each command the frame before it and after it at the same clock
// (render), so that nothing else moves between them.
#include "draw/world.h"

#include <gtest/gtest.h>
#include <process.h>

#include <filesystem>
#include <string_view>

#include "draw/shapes.h"
#include "draw/stage.h"
#include "player/playerrun.h"
#include "windows/pixels.h"

namespace {

// The world with everything on that the commands below show, and the overlay "3".
worldstate dressed() {
  worldstate w;
  w.wall = w.floor = w.hall = w.back = w.under = w.movie = w.video = w.character = w.radar =
      w.frame = true;
  w.overlay = "3";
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

// A command of the sample's (its mode, then its key) and what it changes: the pieces of the
// world of that name, or the water's pool; at least least of their rectangles changes.
struct worldcase {
  const char* name;
  const char* mode;
  char key;
  const char* piece;  // null: the water's pool
  double least;
};

const worldcase cases[] = {
    {"wall", "b", 'w', "wall", 0.5},        {"floor", "b", 'f', "floor", 0.5},
    {"frame", "b", 'l', "frame", 0.5},      {"movie", "b", 'm', "movie screen", 0.8},
    {"character", "b", 'c', "walker", 0.1}, {"backlight", "v", 'b', "back light", 0.3},
    {"grid", "v", 'u', "floor grid", 0.3},  {"video", "v", 'v', "video screen", 0.8},
    {"radar", "g", 'r', "radar", 0.5},      {"overlay", "o", '3', "overlay", 0.5},
    {"water", "x", 'w', nullptr, 0.5},
};

void PrintTo(const worldcase& c, std::ostream* out) {
  *out << c.name;
}

std::string script() {
  std::string text = "frame 60\n";  // the start macro
  for (const worldcase& c : cases) {
    text += std::string("key n") + c.mode + "\nrender\nsnapshot " + c.name + "-before\n";
    text += std::string("key ") + c.key + "\nrender\nsnapshot " + c.name + "-after\n";
  }
  // The walker (shown by the case "character") walks to the left.
  return text + "key ngxa\nframe\nsnapshot walk-early\nframe 20\nsnapshot walk-late\n";
}

class worldrun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (run) return;  // played once for both suites
    folder = std::filesystem::path(tempfile("world" + std::to_string(_getpid()), ""));
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    run = new playerrun(runplayer({"--png", folder.string(), "--trace", "-"}, script()));
  }
  void SetUp() override {
    ASSERT_EQ(run->status, 0) << run->err;
    ASSERT_EQ(run->err.find("no Direct3D device"), std::string::npos)
        << run->err << " (a display is needed: make test-windows runs Xvfb)";
  }
  static image frame(const std::string& name) {
    image picture;
    EXPECT_TRUE(readpng((folder / (name + ".png")).string(), picture)) << name;
    return picture;
  }
  static inline std::filesystem::path folder;
  static inline playerrun* run = nullptr;  // kept until the program ends
};

class world : public worldrun, public ::testing::WithParamInterface<worldcase> {};

bool changed(std::uint32_t a, std::uint32_t b) {
  return !similar(a, b, 3);
}

TEST_P(world, acommandchangesthepicturewhereitspiecestandsandnowhereelse) {
  const worldcase& c = GetParam();
  const std::vector<picturebox> boxes =
      c.piece ? piecesnamed(c.piece) : std::vector<picturebox>{unitboxonpicture(poolframe())};
  ASSERT_FALSE(boxes.empty()) << c.piece;
  const image before = frame(std::string(c.name) + "-before");
  const image after = frame(std::string(c.name) + "-after");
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

INSTANTIATE_TEST_SUITE_P(commands, world, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The walker's rectangle where the host's last step before the snapshot put it.
region walkerat(const playerrun& run, const std::string& snapshot) {
  worldstate w = dressed();
  for (const std::string& line : run.lines()) {
    if (line.starts_with("{\"op\":\"command\"") && textfield(line, "text") == snapshot) break;
    if (!line.starts_with("{\"op\":\"walk\"")) continue;
    for (auto [field, place] : {std::pair{"x", &w.walkx}, {"y", &w.walky}}) {
      const size_t at = line.find(std::string("\"") + field + "\":");
      *place = std::stod(line.substr(at + 4));
    }
    w.facing = textfield(line, "facing");
  }
  for (const worldpiece& p : frontpieces(w, 0))
    if (std::string_view(p.name) == "walker") {
      const shape& figure = shapeof(p.mesh);
      return regionof(boxonpicture(p.frame, figure.low, figure.high));
    }
  return {};
}

TEST_F(worldrun, showsthewalkerwhereitswalksputit) {
  const region early = walkerat(*run, "snapshot walk-early");
  const region late = walkerat(*run, "snapshot walk-late");
  ASSERT_GT(early.area(), 400);
  ASSERT_LT(late.right, early.left) << "it walked to the left, past its own width";
  const image first = frame("walk-early"), second = frame("walk-late");
  // It left the one place and came to the other: each differs between the two pictures.
  for (const region& at : {early, late}) {
    const int differs = count(
        first, at, [&](std::uint32_t p, int x, int y) { return changed(p, second.at(x, y)); });
    EXPECT_GT(differs, at.area() / 5) << at.left << "," << at.top;
  }
}

}  // namespace
