// Looking at a drawn frame: a PNG file read back through WIC, and its pixels counted by
// colour in a rectangle; where the SVG sketch of a frame says a scene stands.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "draw/projection.h"

struct image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // rows from the top, each 0xXXRRGGBB
  std::uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Reads a PNG file; false when it cannot.
bool readpng(const std::string& path, image& out);

struct region {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom are outside it
  bool holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  int area() const { return std::max(right - left, 0) * std::max(bottom - top, 0); }
};

// The pixels that a rectangle of the picture (projection.h) covers, grown by margin pixels on
// every side (a negative margin shrinks it).
region regionof(const picturebox& b, int margin = 0);
// The rectangle of the first rect drawn for a scene in an SVG sketch (its group
// data-scene="scene"); none when the sketch has none.
std::optional<region> sketchbox(const std::string& svg, const std::string& scene);

// Whether two colours are within tolerance of each other in each of red, green and blue.
bool similar(std::uint32_t a, std::uint32_t b, int tolerance);
// How many pixels of the region (cut to the image) satisfy test.
template <class test>
int count(const image& picture, const region& r, test&& holds) {
  int found = 0;
  for (int y = std::max(r.top, 0); y < std::min(r.bottom, picture.height); ++y)
    for (int x = std::max(r.left, 0); x < std::min(r.right, picture.width); ++x)
      if (holds(picture.at(x, y), x, y)) ++found;
  return found;
}
