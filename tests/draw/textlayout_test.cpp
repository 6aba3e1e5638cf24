// Text layout: the fonts of the text scenes, the cells of a line's glyphs, the captions and
// the glyph texture's grid.
#include "draw/textlayout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct fontcase {
  const char* on;
  const char* font;
  int pixels, advance, ascent;
};

// A font asserted whole: its name, height, advance and baseline.
void expectfont(const font& f, const char* name, int pixels, int advance, int ascent) {
  EXPECT_STREQ(f.name, name);
  EXPECT_EQ(f.pixels, pixels);
  EXPECT_EQ(f.advance, advance);
  EXPECT_EQ(f.ascent, ascent);
}

class fonts : public ::testing::TestWithParam<fontcase> {};

TEST_P(fonts, followthetextscene) {
  const fontcase& c = GetParam();
  const font& f = fontof(c.on);
  expectfont(f, c.font, c.pixels, c.advance, c.ascent);
  EXPECT_GT(f.ascent, f.pixels / 2);  // the baseline stands in the lower half of the line
  EXPECT_LT(f.ascent, f.pixels);
}

INSTANTIATE_TEST_SUITE_P(cases, fonts,
                         ::testing::Values(fontcase{"small", "small", 16, 10, 13},
                                           fontcase{"plain", "plain", 24, 16, 19},
                                           fontcase{"large", "large", 36, 23, 29},
                                           fontcase{"dossier/sample", "label", 20, 12, 16},
                                           fontcase{"smal", "label", 20, 12, 16},
                                           fontcase{"large ", "label", 20, 12, 16},
                                           fontcase{"", "label", 20, 12, 16}));

TEST(fonts, ofthecaptionsandthescenelabels) {
  expectfont(captionfont(), "caption", 32, 20, 26);
  expectfont(scenelabelfont(), "scene", 12, 7, 10);
}

TEST(glyphs, standoneadvanceapartfromthelinestopleft) {
  const font& label = fontof("dossier/sample");
  glyphbox third = glyphat(label, 100, 568, 3);
  EXPECT_EQ(third.x, 136);
  EXPECT_EQ(third.y, 568);
  EXPECT_EQ(third.width, 12);
  EXPECT_EQ(third.height, 20);
  EXPECT_EQ(glyphat(label, -40, 0, 0).x, -40);
  // The field tests space the copies of their lines by 23 and 16 pixels a character: a copy
  // begins where the glyphs of the one before it end.
  const std::string line = "camera test camera test";
  EXPECT_EQ(linewidth(fontof("large"), line.size()), 23 * 23);
  EXPECT_EQ(glyphat(fontof("plain"), 1024, 600, line.size()).x,
            1024 + linewidth(fontof("plain"), line.size()));
}

TEST(captions, standcentredatthetoponeundertheother) {
  glyphbox first = captionat(0, 14);  // "sample dossier"
  EXPECT_EQ(first.width, 14 * captionfont().advance);
  EXPECT_EQ(first.x, (1024 - first.width) / 2);
  EXPECT_EQ(first.y, 16);
  EXPECT_EQ(first.height, 32);
  glyphbox second = captionat(1, 3);
  EXPECT_EQ(second.x + second.width / 2, 512);
  EXPECT_EQ(second.y, 56);  // a caption's height and 8 pixels under the first
}

TEST(glyphtextures, holdeverybyteinagridofsixteen) {
  const font& large = fontof("large");
  texturesize size = glyphtexture(large);
  EXPECT_EQ(size.width, 512);             // 16 cells of 23
  EXPECT_EQ(size.height, 1024);           // 16 cells of 36
  texturecell a = glyphcell(large, 'A');  // 65: column 1, row 4
  EXPECT_FLOAT_EQ(a.u0, 23.0f / 512);
  EXPECT_FLOAT_EQ(a.v0, 144.0f / 1024);
  EXPECT_FLOAT_EQ(a.u1, 46.0f / 512);
  EXPECT_FLOAT_EQ(a.v1, 180.0f / 1024);
  EXPECT_FLOAT_EQ(glyphcell(large, 'B').u0, a.u1);
  texturecell last = glyphcell(large, 0xff);
  EXPECT_FLOAT_EQ(last.u1, 368.0f / 512);
  EXPECT_FLOAT_EQ(last.v1, 576.0f / 1024);
  EXPECT_EQ(glyphtexture(fontof("small")).width, 256);  // 160, up to a power of two
  EXPECT_EQ(glyphtexture(fontof("plain")).width, 256);  // 256, a power of two already
}

}  // namespace
