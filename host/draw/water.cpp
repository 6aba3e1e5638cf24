#include "draw/water.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double crests = 0.5;  // from one crest to the next, in the box's units
constexpr double speed = 0.25;  // to the right, in the box's units a second

}  // namespace

float waveheight(int wave, float x, double clock, bool still) {
  // Within a crest's length in double precision, so that a late clock rolls as smoothly; each
  // wave a third of a crest behind the one above it.
  const double rolled = still ? 0.0 : std::fmod(clock * speed, crests);
  const double phase = 2 * std::numbers::pi * ((x - rolled) / crests + wave / 3.0);
  const double base = 0.55 - 0.55 * wave;
  return static_cast<float>(base + 0.18 * std::sin(phase));
}
