/*
 * Builds triangle meshes by name from generated primitives, and bends copies of them. A lookup
 * tries the kept shapes first, then walks the row table, runs the matching builder, and lets
 * finished add the name and bounds before the result is stored. The bending functions copy the
 * shape they are given, so a kept one is not altered, and pass the copy through finished again
 * because its bounds have changed.
 */
#include "draw/shapes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <map>
#include <numbers>

#include "draw/geometry.h"

using namespace geometry;

namespace {

constexpr float still[4] = {0, 0, 0, 0};

shape knot() {
  // The (2,3) torus knot about a torus of radii 2 and 1, with a tube of 0.4, which reaches
  // 3.4 from its centre, made to reach 0.2.
  constexpr double size = 0.2 / 3.4;
  // As t runs from 0 to 1 the point goes twice round the axis (2a) and three times through the
  // hole (3a), so the curve closes on itself. At t = 0 it is 3 * size = 0.176 out, and the tube
  // adds 0.4 * size = 0.024, which makes the 0.2.
  auto curve = [](double t) {
    const double a = 2 * std::numbers::pi * t, r = 2 + std::cos(3 * a);
    return vector3{static_cast<float>(r * std::cos(2 * a) * size),
                   static_cast<float>(r * std::sin(2 * a) * size),
                   static_cast<float>(-std::sin(3 * a) * size)};
  };
  return tube(curve, static_cast<float>(0.4 * size), 160, 12);
}

shape torus() {
  // The circle's 0.7 and the tube's 0.3 add up to 1, the edge of the unit box.
  auto circle = [](double t) {
    const double a = 2 * std::numbers::pi * t;
    return vector3{static_cast<float>(0.7 * std::cos(a)), static_cast<float>(0.7 * std::sin(a)),
                   0.0f};
  };
  return tube(circle, 0.3f, 48, 16);
}

// Adds part to whole, scaled by size and moved to at.
void addpart(shape& whole, const shape& part, std::initializer_list<float> at,
             std::initializer_list<float> size) {
  // The lists' arrays live until the caller's whole statement ends, so these pointers hold during
  // the call but must not be kept.
  append(whole, placed(part, std::data(at), std::data(size), still));
}

shape raven() {
  shape bird;
  addpart(bird, sphere(12, 16), {0, 0, 0}, {0.95f, 0.2f, 0.2f});             // body, along x
  addpart(bird, box(0.25f, 0.03f, 0.95f, 1), {0.05f, 0.05f, 0}, {1, 1, 1});  // wings
  addpart(bird, box(0.18f, 0.02f, 0.28f, 1), {-0.8f, 0.02f, 0}, {1, 1, 1});  // tail
  return bird;
}

shape poser() {
  shape figure;
  addpart(figure, sphere(12, 16), {0, -0.3f, 0}, {0.3f, 0.7f, 0.22f});    // body
  addpart(figure, sphere(10, 14), {0, 0.7f, 0}, {0.25f, 0.25f, 0.25f});   // head
  addpart(figure, box(0.75f, 0.06f, 0.06f, 1), {0, 0.2f, 0}, {1, 1, 1});  // arms
  return figure;
}

shape nana() {
  shape figure;
  // The body's foot is at -0.175 - 0.325 = -0.5 and its top at 0.15, just where the head begins
  // (0.32 - 0.17).
  addpart(figure, sphere(16, 24), {0, -0.175f, 0}, {0.425f, 0.325f, 0.375f});  // body
  addpart(figure, sphere(10, 16), {0, 0.32f, 0}, {0.17f, 0.17f, 0.17f});       // head
  return figure;
}

shape octahedron() {
  shape s;
  for (int face = 0; face < 8; ++face) {
    // The three low bits of face choose the signs, one octant for each number: face 5 (binary 101)
    // gives x = 1, y = -1, z = 1.
    const float x = face & 1 ? 1.0f : -1.0f, y = face & 2 ? 1.0f : -1.0f,
                z = face & 4 ? 1.0f : -1.0f;
    const float n = 1 / std::sqrt(3.0f);
    // Corners are not shared between faces, since each face needs its own flat normal: 24 vertices
    // for 8 faces.
    const int first = static_cast<int>(s.vertices.size());
    s.vertices.push_back({{x, 0, 0}, {x * n, y * n, z * n}, {0, 0.5f}});
    s.vertices.push_back({{0, y, 0}, {x * n, y * n, z * n}, {0.5f, 0}});
    s.vertices.push_back({{0, 0, z}, {x * n, y * n, z * n}, {1, 0.5f}});
    addtriangle(s, first, first + 1, first + 2);
  }
  return s;
}

struct shaperow {
  const char* name;
  shape (*build)();
};

// The order here is the order shapenames gives, and its pointers are these literals, so the names
// must last as long as the process.
const shaperow rows[] = {
    {"knot", knot},
    {"sphere", [] { return sphere(16, 24); }},
    {"cube", [] { return box(1, 1, 1, 1); }},
    {"acube", [] { return box(1, 1, 1, 8); }},
    {"plane", [] { return box(1, 1, 0.04f, 1); }},
    {"raven", raven},
    {"poser", poser},
    {"nana", nana},
    {"yt", torus},
};

// The shape with its name and bounds.
shape finished(shape s, const char* name) {
  s.name = name;
  // Starting from a real vertex keeps the origin out of the bounds of a shape that does not
  // contain it. The shape must have at least one vertex.
  for (int i = 0; i < 3; ++i) {
    s.low[i] = s.vertices.front().position[i];
    s.high[i] = s.vertices.front().position[i];
  }
  for (const vertex& v : s.vertices)
    for (int i = 0; i < 3; ++i) {
      s.low[i] = std::min(s.low[i], v.position[i]);
      s.high[i] = std::max(s.high[i], v.position[i]);
    }
  return s;
}

}  // namespace

const shape& shapeof(std::string_view mesh) {
  // A map's nodes stay where they are as others are added, so references handed out earlier remain
  // good. std::less<> lets find take the string_view without making a string.
  static std::map<std::string, shape, std::less<>> built;
  if (auto found = built.find(mesh); found != built.end()) return found->second;
  for (const shaperow& row : rows)
    if (mesh == row.name)
      return built.emplace(row.name, finished(row.build(), row.name)).first->second;
  // Unknown names are not stored, so the map never outgrows the table.
  return neutralshape();
}

const shape& neutralshape() {
  static const shape neutral = finished(octahedron(), "");
  return neutral;
}

std::span<const char* const> shapenames() {
  // The span returned points into this vector, so it has to be static.
  static const std::vector<const char*> names = [] {
    std::vector<const char*> all;
    for (const shaperow& row : rows) all.push_back(row.name);
    return all;
  }();
  return names;
}

shape morphed(const shape& s, float amount) {
  shape moved = s;
  for (vertex& v : moved.vertices) {
    float* p = v.position;
    const float length = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
    // A vertex at the centre has no direction to move in and is left alone; the negated test
    // catches NaN too.
    if (!(length > 0)) continue;
    float n[3];
    float normallength = 0;
    for (int i = 0; i < 3; ++i) {
      // On a unit sphere the point and its outward normal are the same, so one value serves both.
      // For (1, 1, 1) it is 0.577, and amount 0.5 moves each coordinate to 0.789.
      const float onsphere = p[i] / length;
      p[i] += (onsphere - p[i]) * amount;
      n[i] = v.normal[i] + (onsphere - v.normal[i]) * amount;
      normallength += n[i] * n[i];
    }
    normallength = std::sqrt(normallength);
    // Where the old and new normals cancel out, the old one stays, which avoids a division by
    // zero.
    if (normallength > 0)
      for (int i = 0; i < 3; ++i) v.normal[i] = n[i] / normallength;
  }
  // The name must come from s: moved's own string is given away in this same call.
  return finished(std::move(moved), s.name.c_str());
}

shape distorted(const shape& s, double clock) {
  shape moved = s;
  float centre[3], span = 0;
  for (int i = 0; i < 3; ++i) {
    centre[i] = (s.low[i] + s.high[i]) / 2;
    span = std::max(span, s.high[i] - s.low[i]);
  }
  // A shape with no extent would divide by zero below.
  if (!(span > 0)) return moved;
  // The part of a second gone, in double precision, so that a late clock wobbles as smoothly.
  const double turn = std::fmod(clock, 1.0);
  for (vertex& v : moved.vertices) {
    float* p = v.position;
    // Both axes are divided by the same span. On a cube from -1 to 1 the left edge runs from 0 to
    // 1, which makes two waves, and the top right corner gets (2 + 0.5 * 2) / 2 = 1.5.
    const double across = ((p[1] - s.low[1]) + 0.5 * (p[0] - s.low[0])) / span;
    const double wave = std::sin(2 * std::numbers::pi * (2 * across - turn));
    // The sine's -1 to 1 becomes 0 to distortdepth, so vertices are only drawn inwards: at full
    // pull a corner at 1 comes to 0.82.
    const auto pull = static_cast<float>(distortdepth * (1 + wave) / 2);
    for (int i = 0; i < 3; ++i) p[i] -= (p[i] - centre[i]) * pull;
  }
  return finished(std::move(moved), s.name.c_str());
}
