// The catalogue reader: what it refuses, where it stops, and the bound on what it makes.
#include "player/script/catalog.h"

#include <string>

#include "playerrun.h"
#include "support/hostfixture.h"

namespace {

using catalogue = hostfixture;

struct refused {
  const char* what;
  std::string text;
  std::string error;
  size_t declared;  // the declarations made before the refused line
};

void PrintTo(const refused& r, std::ostream* out) {
  *out << r.what;
}

class refuses : public catalogue, public ::testing::WithParamInterface<refused> {};

TEST_P(refuses, thelineanddeclareswhatcamebefore) {
  std::string error;
  EXPECT_FALSE(declarecatalog(GetParam().text, error));
  EXPECT_EQ(error, GetParam().error);
  EXPECT_EQ(dvscene::declarations().size(), GetParam().declared);
}

INSTANTIATE_TEST_SUITE_P(
    lines, refuses,
    ::testing::Values(
        refused{"scenetwice", "scene a\n\nscene a\n",
                "line 3: 'a' is declared twice (first on line 1)", 1},
        refused{"sceneandtext", "scene a\ntext a\n",
                "line 2: 'a' is declared twice (first on line 1)", 1},
        refused{"slidestwice", "slides s\nmenu s\n",
                "line 2: 's' is declared twice (first on line 1)", 1},
        refused{"texturetwice", "texture a\nscene a\ntexture a\n",
                "line 3: 'a' is declared twice (first on line 1)", 1},
        refused{"capturetwice", "capture c\ncapture c\n",
                "line 2: 'c' is declared twice (first on line 1)", 0},
        refused{"nul", std::string("scene a\nscene b\0c\n", 17),
                "line 2: a NUL byte, which no name can hold", 1},
        refused{"slidecount", "slides s 1001\n",
                "line 1: expected a slide count from 0 to 1000, not '1001'", 0},
        // What a message quotes is cut, and says how much there was.
        refused{"longkind", std::string(1000000, 'k') + " a\n",
                "line 1: unknown kind "
                "'kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk"
                "...' (the first 80 of 1000000 bytes) (scene, text, menu, slides, texture, "
                "capture)",
                0},
        refused{"longestquoted", "scene a " + std::string(80, '\x01') + "\n",
                "line 1: unexpected '" + std::string(80, '\x01') + "'", 0},
        refused{"toomuch", slidesets(2000),
                "line 20: the catalogue makes more than 20000 scenes, slides, textures and capture "
                "sources",
                19}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(catalogue, takesabyteordermarkandwhatcomesuptoitsbound) {
  std::string error;
  // 19 sets of 1000 slides, and four more things: 19,023 of 20,000.
  EXPECT_TRUE(
      declarecatalog("\xEF\xBB\xBF"
                     "texture a\ncapture a\nscene a\n" +
                         slidesets(19),
                     error))
      << error;
  EXPECT_EQ(dvscene::declarations().size(), 20u);
}

}  // namespace
