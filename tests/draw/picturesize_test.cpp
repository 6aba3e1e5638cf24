// The size a picture is loaded at, and where it stands inside a panel.
#include "draw/picturesize.h"

#include <gtest/gtest.h>

namespace {

struct sizecase {
  picturesize claimed, loaded;
};

// GoogleTest calls this to name the case in a failure; without it the struct would be printed as
// raw bytes.
void PrintTo(const sizecase& c, std::ostream* out) {
  *out << c.claimed.width << "x" << c.claimed.height;
}

class loaded : public ::testing::TestWithParam<sizecase> {};

TEST_P(loaded, isatmostthelargestsideitsaspectkept) {
  EXPECT_EQ(loadedsize(GetParam().claimed), GetParam().loaded);
}

// A picture with no side over 1024 keeps its size; otherwise the longer side becomes 1024 and the
// other is scaled and rounded. 3000x1000 gives 341.3 and so 341, 1025x100 gives 99.9 and so 100,
// and 8192x1 would give 0.125 but keeps one pixel.
INSTANTIATE_TEST_SUITE_P(
    cases, loaded,
    ::testing::Values(sizecase{{1, 1}, {1, 1}}, sizecase{{640, 480}, {640, 480}},
                      sizecase{{1024, 1024}, {1024, 1024}}, sizecase{{1024, 1}, {1024, 1}},
                      sizecase{{1025, 1025}, {1024, 1024}}, sizecase{{1025, 100}, {1024, 100}},
                      sizecase{{2048, 1536}, {1024, 768}}, sizecase{{1536, 2048}, {768, 1024}},
                      sizecase{{3000, 1000}, {1024, 341}}, sizecase{{3000, 1500}, {1024, 512}},
                      sizecase{{8192, 1}, {1024, 1}}, sizecase{{1, 8192}, {1, 1024}}));

struct fitcase {
  const char* what;
  picturebox box;
  picturesize picture;
  picturebox fitted;
};

void PrintTo(const fitcase& c, std::ostream* out) {
  *out << c.what;
}

class fits : public ::testing::TestWithParam<fitcase> {};

TEST_P(fits, insidethepanelcentredwithitsaspect) {
  const picturebox got = fittedinside(GetParam().box, GetParam().picture);
  const picturebox& want = GetParam().fitted;
  EXPECT_DOUBLE_EQ(got.left, want.left);
  EXPECT_DOUBLE_EQ(got.top, want.top);
  EXPECT_DOUBLE_EQ(got.right, want.right);
  EXPECT_DOUBLE_EQ(got.bottom, want.bottom);
}

// In "wider" a 4:1 picture fills the panel's width of 200 and gets a height of 50; the 150 left
// over is split, so its top is 20 + 75 = 95. Small pictures are enlarged, and one without a width
// takes the whole panel. The names become test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    cases, fits,
    ::testing::Values(fitcase{"same", {0, 0, 200, 100}, {400, 200}, {0, 0, 200, 100}},
                      fitcase{"wider", {10, 20, 210, 220}, {400, 100}, {10, 95, 210, 145}},
                      fitcase{"taller", {10, 20, 210, 220}, {100, 400}, {85, 20, 135, 220}},
                      fitcase{"grown", {0, 0, 300, 300}, {10, 20}, {75, 0, 225, 300}},
                      fitcase{"nosize", {1, 2, 3, 4}, {0, 5}, {1, 2, 3, 4}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
