// The host's shapes: each is a closed surface, consistently wound, with unit normals facing
// out, within the unit box and filling it, and each name has a shape of its own.
#include "draw/shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <tuple>

namespace {

using place = std::tuple<float, float, float>;

// Used as an exact key: vertices at the same position count as one place even if their normals or
// texture coordinates differ, as at the corners of a cube.
place placeof(const vertex& v) {
  return {v.position[0], v.position[1], v.position[2]};
}

double dot3(const double a[3], const float b[3]) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The cross product of (b - a) and (c - a), which points out of a triangle wound clockwise
// as seen from outside in the left-handed frame.
void facing(const vertex& a, const vertex& b, const vertex& c, double out[3]) {
  double u[3], w[3];
  for (int i = 0; i < 3; ++i) {
    u[i] = b.position[i] - a.position[i];
    w[i] = c.position[i] - a.position[i];
  }
  out[0] = u[1] * w[2] - u[2] * w[1];
  out[1] = u[2] * w[0] - u[0] * w[2];
  out[2] = u[0] * w[1] - u[1] * w[0];
}

// The signed volume of each piece of the surface (triangles joined by shared corners): each
// is positive when the piece is wound, and so its normals face, outwards.
std::vector<double> piecevolumes(const shape& s) {
  // Numbers the distinct places; the number is also the index into parent, where joined places
  // form a tree.
  std::map<place, int> ids;
  std::vector<int> parent;
  // A place seen for the first time gets the next number and starts as its own root; a known one
  // keeps the number it has.
  auto idof = [&](const vertex& v) {
    auto [found, fresh] = ids.emplace(placeof(v), static_cast<int>(parent.size()));
    if (fresh) parent.push_back(found->second);
    return found->second;
  };
  // Finds the root of a tree and points the places on the way straight at it, which keeps later
  // searches short. It is a std::function because it calls itself.
  std::function<int(int)> root = [&](int i) {
    return parent[i] == i ? i : parent[i] = root(parent[i]);
  };
  // Joins the three corners of every triangle, so that places connected through any chain of
  // triangles end up with one root.
  for (size_t t = 0; t < s.indices.size(); t += 3) {
    int a = root(idof(s.vertices[s.indices[t]]));
    for (int k = 1; k < 3; ++k) parent[root(idof(s.vertices[s.indices[t + k]]))] = a;
  }
  // A second pass, because the roots are final only after all triangles have been joined.
  std::map<int, double> volumes;
  for (size_t t = 0; t < s.indices.size(); t += 3) {
    const vertex &a = s.vertices[s.indices[t]], &b = s.vertices[s.indices[t + 1]],
                 &c = s.vertices[s.indices[t + 2]];
    double bc[3] = {b.position[1] * c.position[2] - b.position[2] * c.position[1],
                    b.position[2] * c.position[0] - b.position[0] * c.position[2],
                    b.position[0] * c.position[1] - b.position[1] * c.position[0]};
    // A sixth of a · (b × c) is the signed volume of the tetrahedron between the triangle and the
    // origin. Over a closed piece these add up to its volume, wherever the origin lies, with a
    // sign that tells which way the piece is wound.
    volumes[root(ids[placeof(a)])] += dot3(bc, a.position) / 6;
  }
  std::vector<double> all;
  for (const auto& [piece, volume] : volumes) all.push_back(volume);
  return all;
}

// Checks the vertices first, then the stored box, then the triangles and their edges, and the
// volumes last. The assertions leave this function alone and not the test that calls it, and they
// need it to return void.
void expectwellmade(const shape& s) {
  ASSERT_FALSE(s.indices.empty());
  ASSERT_EQ(s.indices.size() % 3, 0u);
  // Counts each edge by its direction, from one place to the next around a triangle.
  std::map<std::pair<place, place>, int> edges;
  // low and high start at the opposite ends of the unit box, so that the vertices pull them in to
  // the real extent.
  float reach = 0, low[3] = {1, 1, 1}, high[3] = {-1, -1, -1};
  for (const vertex& v : s.vertices) {
    EXPECT_NEAR(std::hypot(v.normal[0], v.normal[1], v.normal[2]), 1.0, 1e-5);
    for (int i = 0; i < 3; ++i) {
      EXPECT_LE(std::fabs(v.position[i]), 1.0f + 1e-6f);
      reach = std::max(reach, std::fabs(v.position[i]));
      low[i] = std::min(low[i], v.position[i]);
      high[i] = std::max(high[i], v.position[i]);
    }
    for (float uv : v.uv) {
      EXPECT_GE(uv, 0.0f);
      EXPECT_LE(uv, 1.0f);
    }
  }
  EXPECT_GE(reach, 0.2f) << "the shape shows";
  for (int i = 0; i < 3; ++i) {
    // Exact on purpose: the stored box must be the least and greatest of the very same floats.
    EXPECT_EQ(s.low[i], low[i]) << "axis " << i;
    EXPECT_EQ(s.high[i], high[i]) << "axis " << i;
  }
  int against = 0;
  for (size_t t = 0; t < s.indices.size(); t += 3) {
    const vertex* corner[3];
    for (int k = 0; k < 3; ++k) {
      // Checked before the index is used on the next line, so a bad index ends the check instead
      // of reading past the vertices.
      ASSERT_LT(s.indices[t + k], s.vertices.size());
      corner[k] = &s.vertices[s.indices[t + k]];
    }
    double out[3];
    facing(*corner[0], *corner[1], *corner[2], out);
    // Zero counts as wrong too, so a triangle without area is reported here: its cross product is
    // zero for any normal.
    for (const vertex* v : corner) against += dot3(out, v->normal) <= 0;
    for (int k = 0; k < 3; ++k) ++edges[{placeof(*corner[k]), placeof(*corner[(k + 1) % 3])}];
  }
  EXPECT_EQ(against, 0) << "corners whose normal faces away from their triangle";
  // On a closed and consistently wound surface, two neighbouring triangles run along their common
  // edge in opposite directions: one from A to B, the other from B to A. So each directed edge
  // must occur once and its reverse once. A missing reverse means a hole, and a doubled edge means
  // a neighbour wound the other way or extra triangles.
  int open = 0, doubled = 0;
  for (const auto& [edge, count] : edges) {
    doubled += count != 1;
    auto reverse = edges.find({edge.second, edge.first});
    open += reverse == edges.end() || reverse->second != 1;
  }
  EXPECT_EQ(open, 0) << "edges without their reverse: the surface is open or wound both ways";
  EXPECT_EQ(doubled, 0);
  // Taken piece by piece, since in a total a large piece could hide a small one that is wound
  // inwards.
  for (double volume : piecevolumes(s)) EXPECT_GT(volume, 0.0) << "a piece is wound inwards";
}

struct shapecase {
  const char* name;
  std::function<shape()> make;
};

void PrintTo(const shapecase& c, std::ostream* out) {
  *out << c.name;
}

class shapes : public ::testing::TestWithParam<shapecase> {};

TEST_P(shapes, areclosedwithunitnormalsfacingoutwithintheunitbox) {
  expectwellmade(GetParam().make());
}

std::vector<shapecase> allshapes() {
  std::vector<shapecase> all;
  // The shape is made when its test runs, not while the cases are listed.
  for (const char* name : shapenames()) all.push_back({name, [name] { return shapeof(name); }});
  all.push_back({"neutral", [] { return neutralshape(); }});
  // Morphing moves the vertices, so the results must pass the same checks as the shapes
  // themselves.
  all.push_back({"acube half morphed", [] { return morphed(shapeof("acube"), 0.5f); }});
  all.push_back({"acube morphed", [] { return morphed(shapeof("acube"), 1.0f); }});
  return all;
}

INSTANTIATE_TEST_SUITE_P(each, shapes, ::testing::ValuesIn(allshapes()));

// What tells shapes apart: their counts, their volume and how far they reach on each axis.
auto signature(const shape& s) {
  // The sum over the pieces is enough here, as the winding is checked elsewhere.
  double volume = 0;
  for (double v : piecevolumes(s)) volume += v;
  float reach[3] = {0, 0, 0};
  for (const vertex& v : s.vertices)
    for (int i = 0; i < 3; ++i) reach[i] = std::max(reach[i], std::fabs(v.position[i]));
  // Rounds to hundredths, so that two shapes differing by less than that in volume and reach, with
  // equal counts, are taken as the same: 0.196 and 0.204 both become 20.
  auto rounded = [](double x) { return std::lround(x * 100); };
  return std::make_tuple(s.vertices.size(), s.indices.size(), rounded(volume), rounded(reach[0]),
                         rounded(reach[1]), rounded(reach[2]));
}

TEST(shapes, differfromnametoname) {
  std::vector<const shape*> all{&neutralshape()};
  for (const char* name : shapenames()) all.push_back(&shapeof(name));
  std::set<decltype(signature(neutralshape()))> seen;
  // insert() reports false for a signature already in the set, which names the second of two
  // shapes that look alike.
  for (const shape* s : all) EXPECT_TRUE(seen.insert(signature(*s)).second) << s->name;
  EXPECT_EQ(shapeof("knot").name, "knot");
}

TEST(shapes, arebuiltonceandanunknownnamegetstheneutralshape) {
  const char* const listed[] = {"knot",  "sphere", "cube", "acube", "plane",
                                "raven", "poser",  "nana", "yt"};
  // Compares the texts in order, not the pointers, and fails if either list is longer.
  EXPECT_TRUE(std::equal(std::begin(listed), std::end(listed), shapenames().begin(),
                         shapenames().end(),
                         [](const char* a, const char* b) { return std::string(a) == b; }));
  // The second name is put together at run time and so has another address: the lookup goes by
  // content and returns the same stored shape.
  EXPECT_EQ(&shapeof("knot"), &shapeof(std::string("kn") + "ot"));
  // The name must match exactly, case and spaces included, and a "mesh:" prefix is not removed.
  for (const char* other : {"", "Knot", "knot ", "teapot", "mesh:knot"})
    EXPECT_EQ(&shapeof(other), &neutralshape()) << other;
}

TEST(shapes, astheirnamessay) {
  // On a unit sphere about the origin the outward normal at a point equals the point itself.
  for (const vertex& v : shapeof("sphere").vertices) {
    EXPECT_NEAR(std::hypot(v.position[0], v.position[1], v.position[2]), 1.0, 1e-5);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(v.normal[i], v.position[i], 1e-5);
  }
  std::set<place> corners;
  for (const vertex& v : shapeof("cube").vertices) corners.insert(placeof(v));
  EXPECT_EQ(corners.size(), 8u);
  // Six faces of two triangles with three corners each.
  EXPECT_EQ(shapeof("cube").indices.size(), 36u);
  // The knot winds twice about the centre (and three times through the torus's hole): its
  // middle is empty.
  const shape& knot = shapeof("knot");
  EXPECT_NEAR(knot.high[0], 0.2f, 1e-3f);
  for (const vertex& v : knot.vertices)
    EXPECT_GT(std::hypot(v.position[0], v.position[1]), 0.15f * knot.high[0]);
}

// Where the plug-ins put their meshes, each of which stays on the picture (x from -4 to 4,
// y from -3 to 3): the trial's and the sample's knot, raven, poser and nana, the morph's
// shapes and the sample's circle.
TEST(shapes, staywithinthepicturewherethepluginsputthem) {
  struct put {
    const char* mesh;
    float x, y, scale;
  };
  for (const put& p :
       {put{"knot", -3, -2, 5}, put{"raven", 2.5f, -2, 0.9f}, put{"poser", 0, 0, 1.5f},
        put{"nana", 2, -2, 1.5f}, put{"plane", 0, 0, 1}, put{"acube", 0, 0, 1},
        put{"sphere", -1.5f, 0, 0.3f}, put{"sphere", 1.5f, 0, 0.3f}}) {
    const shape& s = shapeof(p.mesh);
    EXPECT_GE(p.x + p.scale * s.low[0], -4.0f) << p.mesh;
    EXPECT_LE(p.x + p.scale * s.high[0], 4.0f) << p.mesh;
    EXPECT_GE(p.y + p.scale * s.low[1], -3.0f) << p.mesh;
    EXPECT_LE(p.y + p.scale * s.high[1], 3.0f) << p.mesh;
  }
}

// Each vertex moves along its own direction from the centre, from its distance on the cube towards
// 1. A corner of the full cube at 1.732 is at 1.366 halfway, while the middle of a face, already
// at 1, stays. The triangles keep their indices.
TEST(morph, movesthecubeontothesphere) {
  const shape& cube = shapeof("acube");
  shape none = morphed(cube, 0), all = morphed(cube, 1), half = morphed(cube, 0.5f);
  ASSERT_EQ(all.vertices.size(), cube.vertices.size());
  EXPECT_EQ(all.indices, cube.indices);
  for (size_t i = 0; i < cube.vertices.size(); ++i) {
    const float* p = cube.vertices[i].position;
    // An amount of 0 must give back the very same positions, so this comparison has no tolerance.
    EXPECT_EQ(placeof(none.vertices[i]), placeof(cube.vertices[i]));
    const double length = std::hypot(p[0], p[1], p[2]);
    EXPECT_NEAR(std::hypot(all.vertices[i].position[0], all.vertices[i].position[1],
                           all.vertices[i].position[2]),
                1.0, 1e-5);
    EXPECT_NEAR(std::hypot(half.vertices[i].position[0], half.vertices[i].position[1],
                           half.vertices[i].position[2]),
                (length + 1) / 2, 1e-5);
  }
}

}  // namespace

// A distorted mesh wobbles with the clock within its box, a late clock as an early one.
TEST(distort, wobblesthemeshwithinitsboxastheclockgoes) {
  const shape& knot = shapeof("knot");
  const shape early = distorted(knot, 0.25), later = distorted(knot, 0.5);
  // The time is exact as a double but not as a float, where neighbouring values near 1e9 lie 64
  // apart. Matching the early shape needs a wobble that repeats over those 1e9 seconds and a time
  // reduced before it loses precision.
  const shape late = distorted(knot, 1e9 + 0.25);
  ASSERT_EQ(early.vertices.size(), knot.vertices.size());
  EXPECT_EQ(early.indices, knot.indices);
  double most = 0, moved = 0;
  for (size_t i = 0; i < knot.vertices.size(); ++i) {
    const float* p = knot.vertices[i].position;
    for (int k = 0; k < 3; ++k) {
      EXPECT_GE(early.vertices[i].position[k], knot.low[k]);
      EXPECT_LE(early.vertices[i].position[k], knot.high[k]);
      EXPECT_NEAR(late.vertices[i].position[k], early.vertices[i].position[k], 1e-5);
    }
    const double from = std::hypot(p[0], p[1], p[2]);
    const double to = std::hypot(early.vertices[i].position[0], early.vertices[i].position[1],
                                 early.vertices[i].position[2]);
    // The share by which this vertex was drawn in: from 0.20 to 0.15 counts as 0.25. The knot's
    // middle is empty, so the division has no zero to fear.
    most = std::max(most, 1 - to / from);
    moved = std::max<double>(
        moved, std::fabs(early.vertices[i].position[1] - later.vertices[i].position[1]));
  }
  // Some vertex must come within a tenth of the full depth, or the wobble would be too faint.
  EXPECT_GT(most, distortdepth * 0.9) << "drawn in by up to its depth";
  EXPECT_GT(moved, 0.01) << "and on as the clock goes";
}
