/*
 * Keeps the constant table of looks and works out the colours and the morph amount that depend on
 * more than the table. A caller gets a look by its effect's name and passes it to paintedcolour
 * with a vertex's position and normal and the scene's label; the look's paint decides which of
 * these count. Looks and light are handed out as references or a span to constants that last the
 * whole run.
 */
#include "draw/looks.h"

#include <algorithm>
#include <cstdint>

#include "draw/namehash.h"

namespace {

// clang-format off
// The effects the plug-ins name, in the order they first appear (the trial's, the sample's
// circles and colour commands, the morph's): effect, colour, glow, painted, wireframe, morph.
constexpr look table[] = {
    {"red",           {0.85f, 0.15f, 0.12f}, {0, 0, 0},             paint::material,  false, false},
    {"blue",          {0.15f, 0.30f, 0.90f}, {0, 0, 0},             paint::material,  false, false},
    {"project-color", {1, 1, 1},             {0.10f, 0.10f, 0.10f}, paint::positions, false, false},
    {"color-blue",    {0.25f, 0.45f, 1.00f}, {0, 0.05f, 0.35f},     paint::material,  false, false},
    {"color-red",     {1.00f, 0.25f, 0.20f}, {0.35f, 0, 0},         paint::material,  false, false},
    {"color-color",   {1, 1, 1},             {0, 0, 0},             paint::normals,   false, false},
    {"color-mix",     {0.70f, 0.25f, 0.85f}, {0.15f, 0, 0.20f},     paint::material,  true,  false},
    {"color-id",      {1, 1, 1},             {0, 0, 0},             paint::identity,  false, false},
    {"align-color",   {0.10f, 0.60f, 0.70f}, {0, 0, 0},             paint::height,    false, false},
    {"basic",         {0.95f, 0.90f, 0.80f}, {0, 0, 0},             paint::material,  false, false},
    {"morph-color",   {1, 1, 1},             {0, 0, 0},             paint::normals,   false, true},
};
// clang-format on

constexpr look neutral{"", {0.75f, 0.75f, 0.75f}, {0, 0, 0}, paint::material, false, false};

// The direction is (0.6, -0.8, 1) divided by the root of 2, which makes its length 1: rightwards,
// down and into the picture.
constexpr light thelight{{0.4242641f, -0.5656854f, 0.7071068f}, {1, 1, 1}, {0.3f, 0.3f, 0.3f}};

float unit(float value) {
  return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

const look& lookof(std::string_view effect) {
  // Names must match exactly, case included.
  for (const look& l : table)
    if (effect == l.effect) return l;
  return neutral;
}

const look& neutrallook() {
  return neutral;
}

std::span<const look> looks() {
  return table;
}

colour3 identitycolour(std::string_view label) {
  const std::uint32_t hash = namehash(label);
  // Three bytes of the hash, kept off black so that every scene stays visible.
  auto part = [&](int shift) { return 0.25f + 0.75f * ((hash >> shift) & 0xffu) / 255.0f; };
  // A byte of 0 gives 0.25 and one of 255 gives 1.
  return {part(0), part(8), part(16)};
}

colour3 paintedcolour(const look& l, const float position[3], const float normal[3],
                      std::string_view label) {
  switch (l.painted) {
    case paint::normals:
      return {unit((normal[0] + 1) / 2), unit((normal[1] + 1) / 2), unit((normal[2] + 1) / 2)};
    case paint::positions:
      return {unit((position[0] + 1) / 2), unit((position[1] + 1) / 2),
              unit((position[2] + 1) / 2)};
    case paint::height: {
      // Positions outside the unit box are clamped to its bottom or top colour.
      const float up = unit((position[1] + 1) / 2);
      // Runs from c at the bottom to 1 - c at the top: 0.1 becomes 0.5 halfway and 0.9 at the top.
      auto blend = [&](float c) { return c + (1 - 2 * c) * up; };
      return {blend(l.colour[0]), blend(l.colour[1]), blend(l.colour[2])};
    }
    case paint::identity:
      return identitycolour(label);
    case paint::material:
      break;
  }
  return {l.colour[0], l.colour[1], l.colour[2]};
}

// A factor of 1 gives 0.5, and 2 or more gives 1. Negative factors and NaN fail the comparison and
// give 0.
float morphamount(float factor) {
  return factor > 0 ? std::min(factor / 2, 1.0f) : 0.0f;
}

const light& framelight() {
  return thelight;
}
