// The size of a picture of the host's content (a texture or a slide painted from a file): the
// most it may claim, the size it is loaded at, and where it stands inside a panel.
//
// A picture is loaded scaled down to at most largestside pixels on each side, its aspect kept,
// so that a texture of it stays within what every Direct3D 9 device takes and a catalogue's
// pictures can be counted before any is decoded. A file that claims more than mostclaimedside
// pixels on a side is not decoded at all: decoding it whole would take gigabytes for a picture
// that is shown at most 1024 pixels wide.
#pragma once

#include <algorithm>
#include <cmath>

#include "draw/projection.h"

struct picturesize {
  int width = 0, height = 0;
  friend bool operator==(const picturesize&, const picturesize&) = default;
};

constexpr int largestside = 1024;
constexpr int mostclaimedside = 8192;

// The size a picture of that size is loaded at: itself when neither side passes largestside,
// else scaled so that the longer side is largestside and the other in proportion, rounded and
// at least 1.
inline picturesize loadedsize(picturesize claimed) {
  const int longer = std::max(claimed.width, claimed.height);
  if (longer <= largestside) return claimed;
  auto scaled = [&](int side) {
    const double to = std::round(static_cast<double>(side) * largestside / longer);
    return std::max(1, static_cast<int>(to));
  };
  return {scaled(claimed.width), scaled(claimed.height)};
}

// The part of box that a picture of that size covers when fitted inside it with its aspect
// kept: as large as the box allows, centred. The whole box for a picture of no size.
picturebox fittedinside(const picturebox& box, picturesize picture);
