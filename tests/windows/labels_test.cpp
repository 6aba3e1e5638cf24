// The labels of the drawn frame, a diagnostic: the audience's picture has none, and with
// --labels they stand on their backings where the sketch of the same frame puts them, inside
// the picture and none over another, in the most crowded frames. Each case plays its frames
// twice under wine and Xvfb, with and without --labels, and compares the two pictures.
#include <gtest/gtest.h>

#include <regex>

#include "windows/drawnrun.h"

namespace {

struct crowded {
  const char* name;
  const char* scene;  // the main scene
  const char* script;
};

const crowded cases[] = {
    {"morph", "dossier/morph", "ctrl on\nkey 2\nctrl off\nframe 60\n"},
    {"layout", "dossier/sample", "frame 60\nkey nra\nkey nx5\nframe 10\n"},
    {"fieldtest", "panorama/0", "set selection 5\niopt update 1\nframe\nadvance 100\nframe\n"},
    {"knot", "dossier/try", "frame 30\n"},
};

void PrintTo(const crowded& c, std::ostream* out) {
  *out << c.name;
}

// The label backings of an SVG sketch.
std::vector<region> backings(const std::string& svg) {
  std::vector<region> found;
  const std::regex backing(
      "class=\"backing\" x=\"(-?[0-9]+)\" y=\"(-?[0-9]+)\" width=\"([0-9]+)\" height=\"([0-9]+)\"");
  for (std::sregex_iterator at(svg.begin(), svg.end(), backing), end; at != end; ++at) {
    const int x = std::stoi((*at)[1]), y = std::stoi((*at)[2]);
    found.push_back({x, y, x + std::stoi((*at)[3]), y + std::stoi((*at)[4])});
  }
  return found;
}

bool overlap(const region& a, const region& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

class labels : public ::testing::TestWithParam<crowded> {};

TEST_P(labels, standontheirbackingsonlywhenaskedinsidethepictureandneveroneanother) {
  const crowded& c = GetParam();
  drawnrun labelled(std::string("labelled") + c.name, {"--scene", c.scene, "--labels"}, c.script,
                    true);
  drawnrun plain(std::string("plain") + c.name, {"--scene", c.scene}, c.script);
  ASSERT_TRUE(labelled.ready());
  ASSERT_TRUE(plain.ready());

  // The sketch's backings, which the drawn frame shares: inside the picture, none over another.
  const std::vector<region> placed = backings(labelled.sketch());
  ASSERT_GT(placed.size(), 3u) << "a crowded frame";
  for (size_t i = 0; i < placed.size(); ++i) {
    const region& b = placed[i];
    EXPECT_TRUE(b.left >= 0 && b.top >= 0 && b.right <= 1024 && b.bottom <= 768) << i;
    for (size_t j = 0; j < i; ++j) EXPECT_FALSE(overlap(b, placed[j])) << i << " over " << j;
  }

  // The two pictures differ only on the backings, and on each of them.
  const image shown = labelled.frame("last"), bare = plain.frame("last");
  auto differs = [&](std::uint32_t p, int x, int y) { return !similar(p, bare.at(x, y), 2); };
  const int elsewhere = count(shown, {0, 0, 1024, 768}, [&](std::uint32_t p, int x, int y) {
    return differs(p, x, y) && std::none_of(placed.begin(), placed.end(),
                                            [&](const region& b) { return b.holds(x, y); });
  });
  EXPECT_EQ(elsewhere, 0) << "label pixels off their backings, or in the picture without labels";
  for (const region& b : placed)
    EXPECT_GT(count(shown, b, differs), b.area() / 2) << "a backing at " << b.left << "," << b.top;
}

INSTANTIATE_TEST_SUITE_P(crowdedframes, labels, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
