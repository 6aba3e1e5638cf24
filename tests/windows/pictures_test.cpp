// The catalogue's pictures in the drawn frame: a picture of known colours and shape (200 by 100
// pixels: red on the left, blue on the right, a green band along its top) as a slide's own
// picture, fitted inside its panel with its aspect kept where the sketch puts its image, and as
// the texture that a slide without a picture shows, over the whole of its place; and a picture
// whose first bytes the catalogue took but that WIC cannot decode, told once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "draw/picturesize.h"
#include "support/picturebytes.h"
#include "windows/drawnrun.h"

namespace {

constexpr int width = 200, height = 100, band = 20;
constexpr std::uint32_t red = 0xff0000, blue = 0x0000ff, green = 0x00ff00;

// A catalogue of its own folder, with the picture in pictures/wide.bmp.
std::string catalogue() {
  const std::filesystem::path folder = tempfile("catalogue", "");
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "pictures");
  std::filesystem::create_directories(folder / "cut");
  std::ofstream(folder / "cut" / "header.png", std::ios::binary) << pngheader(4, 4);
  std::ofstream(folder / "pictures" / "wide.bmp", std::ios::binary)
      << bmppicture(width, height, [](int x, int y) {
           return y < band ? green : x < width / 2 ? red : blue;
         });
  const std::filesystem::path text = folder / "catalog.txt";
  std::ofstream(text, std::ios::binary)
      << "slides deck pictures\nslides plain 1\ntexture t pictures/wide.bmp\n"
         "slides broken cut\ntexture u cut/header.png\n";
  return text.string();
}

const std::string catalog = catalogue();
drawnrun slide("slidepicture", {"--catalog", catalog, "--scene", "deck"}, "frame\nsnapshot shown\n",
               true);
drawnrun textured("slidetexture", {"--catalog", catalog, "--scene", "plain"},
                  "opt tx t\nframe\nsnapshot shown\n", true);
drawnrun broken("brokenpicture", {"--catalog", catalog, "--scene", "broken"}, "frame 3\n");

// The box of the first element of the sketch of that name whose attributes after its x, y,
// width and height match after.
picturebox sketched(const std::string& svg, const std::string& element, const std::string& after) {
  std::smatch found;
  const std::regex box("<" + element +
                       " x=\"([-0-9.]+)\" y=\"([-0-9.]+)\" width=\"([0-9.]+)\" "
                       "height=\"([0-9.]+)\"" +
                       after);
  EXPECT_TRUE(std::regex_search(svg, found, box)) << element << " in " << svg;
  if (found.empty()) return {};
  const double left = std::stod(found[1]), top = std::stod(found[2]);
  return {left, top, left + std::stod(found[3]), top + std::stod(found[4])};
}

// The smallest region holding every pixel of the colour.
region boundsof(const image& picture, std::uint32_t colour) {
  region r{picture.width, picture.height, 0, 0};
  count(picture, {0, 0, picture.width, picture.height}, [&](std::uint32_t p, int x, int y) {
    if (!similar(p, colour, 40)) return false;
    r = {std::min(r.left, x), std::min(r.top, y), std::max(r.right, x + 1),
         std::max(r.bottom, y + 1)};
    return true;
  });
  return r;
}

// The picture stands where its box says: red left of the middle, blue right of it, the band
// along the top, each edge within two pixels.
void expectpicturein(const image& shown, const picturebox& box) {
  const region reds = boundsof(shown, red), blues = boundsof(shown, blue),
               greens = boundsof(shown, green);
  const double middle = (box.left + box.right) / 2;
  const double bandbottom = box.top + (box.bottom - box.top) * band / height;
  EXPECT_NEAR(greens.left, box.left, 2);
  EXPECT_NEAR(greens.right, box.right, 2);
  EXPECT_NEAR(greens.top, box.top, 2);
  EXPECT_NEAR(greens.bottom, bandbottom, 2);
  EXPECT_NEAR(reds.left, box.left, 2);
  EXPECT_NEAR(reds.right, middle, 2);
  EXPECT_NEAR(blues.left, middle, 2);
  EXPECT_NEAR(blues.right, box.right, 2);
  for (const region& r : {reds, blues}) {
    EXPECT_NEAR(r.top, bandbottom, 2);
    EXPECT_NEAR(r.bottom, box.bottom, 2);
  }
}

TEST(pictures, aslidespictureisfittedinsideitspanelwithitsaspectkept) {
  ASSERT_TRUE(slide.ready());
  const picturebox place = sketched(slide.sketch(), "image", "");
  ASSERT_GT(place.right - place.left, 100);
  // The panel's place is squarer than the picture, which fills its width and half as much of
  // its height, in the middle.
  ASSERT_LT((place.right - place.left) / (place.bottom - place.top), 2.0);
  const picturebox fitted = fittedinside(place, {width, height});
  EXPECT_NEAR((fitted.right - fitted.left) / (fitted.bottom - fitted.top), 2.0, 1e-9);
  const image shown = slide.frame("shown");
  expectpicturein(shown, fitted);
  // Above and below it, inside its place, none of its colours.
  for (const region& margin :
       {regionof({place.left, place.top, place.right, fitted.top}, -2),
        regionof({place.left, fitted.bottom, place.right, place.bottom}, -2)})
    EXPECT_EQ(count(shown, margin,
                    [](std::uint32_t p, int, int) {
                      return similar(p, red, 40) || similar(p, blue, 40) || similar(p, green, 40);
                    }),
              0);
}

TEST(pictures, atexturepaintedfromapictureservesaslidewithoutone) {
  ASSERT_TRUE(textured.ready());
  const image shown = textured.frame("shown");
  expectpicturein(shown, sketched(textured.sketch(), "rect", "[^>]*data-texture=\"t\""));
}

TEST(pictures, thatcannotbedecodedaretoldonceandtherunendswell) {
  ASSERT_TRUE(broken.ready());
  const std::string& err = broken.played().err;
  const std::string slidenote = "cannot load the picture ";
  const size_t told = err.find(slidenote);
  ASSERT_NE(told, std::string::npos) << err;
  EXPECT_EQ(err.find(slidenote, told + 1), std::string::npos) << "told once: " << err;
  EXPECT_NE(err.find("header.png ("), std::string::npos) << err;
  EXPECT_NE(err.find("the texture 'u' shows its name: the picture "), std::string::npos) << err;
}

}  // namespace
