/*
 * Makes the vertex and index lists of boxes, surfaces of revolution and tubes, and moves or joins
 * finished shapes. A builder first appends rows of vertices, then calls grid, which splits the
 * squares between neighbouring rows into two triangles each and passes them to addtriangle. The
 * winding is settled there from the vertex normals, so positions and normals must be in place
 * before grid runs. Where a surface closes on itself, its first vertices are repeated with another
 * texture coordinate, so a row has one vertex more than it has squares.
 */
#include "draw/geometry.h"

#include <cmath>
#include <numbers>

namespace {

vector3 at(const vertex& v) {
  return {v.position[0], v.position[1], v.position[2]};
}

vector3 minus(const vector3& a, const vector3& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}

vector3 cross(const vector3& a, const vector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float dot(const vector3& a, const vector3& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

// A zero vector comes back unchanged instead of being divided by zero.
vector3 unitlength(const vector3& v) {
  const float length = std::sqrt(dot(v, v));
  return length > 0 ? vector3{v.x / length, v.y / length, v.z / length} : v;
}

// Exact comparison is enough because the builders give corners that meet the very same floats, as
// at a pole or a seam.
bool sameplace(const vertex& a, const vertex& b) {
  return a.position[0] == b.position[0] && a.position[1] == b.position[1] &&
         a.position[2] == b.position[2];
}

vertex makevertex(const vector3& p, const vector3& n, float u, float v) {
  return {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {u, v}};
}

// Triangles over a grid of rows + 1 by columns + 1 vertices from first on, row after row.
void grid(shape& s, int first, int rows, int columns) {
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j) {
      // The corners run round the square: a and b on row i, c and d above them on row i + 1. The
      // two triangles share the diagonal from a to c.
      const int a = first + i * (columns + 1) + j, b = a + 1, c = b + columns + 1,
                d = a + columns + 1;
      geometry::addtriangle(s, a, b, c);
      geometry::addtriangle(s, a, c, d);
    }
}

// A coordinate of a grid of n squares from -1 to 1, the same float on every face that meets
// at the line, so that the faces of a box share their edges exactly.
float gridcoordinate(int i, int n) {
  return -1.0f + 2.0f * static_cast<float>(i) / static_cast<float>(n);
}

}  // namespace

namespace geometry {

void addtriangle(shape& s, int a, int b, int c) {
  const vertex &va = s.vertices[a], &vb = s.vertices[b], &vc = s.vertices[c];
  if (sameplace(va, vb) || sameplace(vb, vc) || sameplace(va, vc)) return;
  // Only the sign against the normals counts, so their plain sum serves as well as an average.
  // With a at the origin, b at x = 1, c at y = 1 and normals facing -z, the cross product is (0,
  // 0, 1) and the dot product -3, so b and c are swapped.
  const vector3 facing = cross(minus(at(vb), at(va)), minus(at(vc), at(va)));
  const vector3 normals{va.normal[0] + vb.normal[0] + vc.normal[0],
                        va.normal[1] + vb.normal[1] + vc.normal[1],
                        va.normal[2] + vb.normal[2] + vc.normal[2]};
  // In the left-handed frame, a triangle wound clockwise as seen from outside has this cross
  // product pointing out.
  if (dot(facing, normals) < 0) std::swap(b, c);
  // Indices are 16 bits wide, so a shape has to stay within 65536 vertices.
  for (int i : {a, b, c}) s.indices.push_back(static_cast<std::uint16_t>(i));
}

// Divisions must be at least 1, as it divides the coordinates. Faces share no vertices, since each
// needs its own normal: one division gives 6 times 4, or 24 vertices.
shape box(float x, float y, float z, int divisions) {
  const float half[3] = {x, y, z};
  shape s;
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-1.0f, 1.0f}) {
      // The two axes that span the face. For axis 2 they are x and y, so i runs to the right and j
      // upwards.
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      const int first = static_cast<int>(s.vertices.size());
      for (int i = 0; i <= divisions; ++i)
        for (int j = 0; j <= divisions; ++j) {
          float p[3], n[3] = {0, 0, 0};
          p[axis] = side * half[axis];
          p[u] = gridcoordinate(i, divisions) * half[u];
          p[v] = gridcoordinate(j, divisions) * half[v];
          n[axis] = side;
          // The texture's top row at the face's high edge: upright on the faces the viewer
          // sees, those facing -z.
          s.vertices.push_back(makevertex({p[0], p[1], p[2]}, {n[0], n[1], n[2]},
                                          static_cast<float>(i) / divisions,
                                          1.0f - static_cast<float>(j) / divisions));
        }
      grid(s, first, divisions, divisions);
    }
  return s;
}

// The profile needs at least two points, as rows is a divisor. The first point gets texture row 1
// and the last 0, so the picture's top lies at the top pole.
shape lathe(const std::vector<profilepoint>& profile, int segments) {
  shape s;
  const int rows = static_cast<int>(profile.size()) - 1;
  for (int i = 0; i <= rows; ++i) {
    const profilepoint& p = profile[i];
    const int first = static_cast<int>(s.vertices.size());
    for (int j = 0; j < segments; ++j) {
      const double angle = 2 * std::numbers::pi * j / segments;
      const float c = static_cast<float>(std::cos(angle)), sn = static_cast<float>(std::sin(angle));
      s.vertices.push_back(
          makevertex({p.radius * c, p.height, p.radius * sn},
                     unitlength({p.normalradius * c, p.normalheight, p.normalradius * sn}),
                     static_cast<float>(j) / segments, 1.0f - static_cast<float>(i) / rows));
    }
    // The seam: the first vertex again, with the texture's right edge.
    vertex seam = s.vertices[first];
    // Only the texture coordinate differs; sharing the first vertex would squeeze the whole
    // picture backwards into the last column.
    seam.uv[0] = 1.0f;
    s.vertices.push_back(seam);
  }
  grid(s, 0, rows, segments);
  return s;
}

// Two rows and four segments give 15 vertices but 8 triangles: of the 16 in the grid, the 8 with
// two corners at a pole are left out.
shape sphere(int rows, int segments) {
  std::vector<profilepoint> profile;
  for (int i = 0; i <= rows; ++i) {
    const double angle = std::numbers::pi * i / rows;
    // The sine of pi is not exactly 0 in floating point, and a tiny radius would keep addtriangle
    // from seeing the pole's corners as one place.
    const float radius = i == 0 || i == rows ? 0.0f : static_cast<float>(std::sin(angle));
    const float height = static_cast<float>(-std::cos(angle));
    profile.push_back({radius, height, radius, height});
  }
  return lathe(profile, segments);
}

shape tube(const std::function<vector3(double)>& curve, float radius, int rings, int sides) {
  shape s;
  constexpr double step = 1e-4;
  for (int i = 0; i < rings; ++i) {
    // The rings stop short of t = 1; the closing ring is copied from the first below, so both have
    // identical positions.
    const double t = static_cast<double>(i) / rings;
    const vector3 c = curve(t), before = curve(t - step), after = curve(t + step);
    // The Frenet frame: tangent, normal (towards the bend) and binormal.
    const vector3 tangent = unitlength(minus(after, before));
    const vector3 bend = minus(minus(after, c), minus(c, before));
    const vector3 normal =
        unitlength(minus(bend, {tangent.x * dot(bend, tangent), tangent.y * dot(bend, tangent),
                                tangent.z * dot(bend, tangent)}));
    const vector3 binormal = cross(tangent, normal);
    for (int j = 0; j <= sides; ++j) {
      // The remainder brings the last side back to angle 0 exactly, so it meets the first without
      // a gap.
      const double angle = 2 * std::numbers::pi * (j % sides) / sides;
      const float cs = static_cast<float>(std::cos(angle)),
                  sn = static_cast<float>(std::sin(angle));
      const vector3 out{cs * normal.x + sn * binormal.x, cs * normal.y + sn * binormal.y,
                        cs * normal.z + sn * binormal.z};
      s.vertices.push_back(
          makevertex({c.x + radius * out.x, c.y + radius * out.y, c.z + radius * out.z}, out,
                     static_cast<float>(i) / rings, static_cast<float>(j) / sides));
    }
  }
  // The last ring again, as the first, with the texture's far edge.
  for (int j = 0; j <= sides; ++j) {
    vertex again = s.vertices[j];
    again.uv[0] = 1.0f;
    s.vertices.push_back(again);
  }
  grid(s, 0, rings, sides);
  return s;
}

shape placed(shape s, const float translation[3], const float scale[3], const float turn[4]) {
  const matrix frame = placement(translation, scale, turn);
  const float none[3] = {0, 0, 0};
  // Normals take the inverse scale to stay at right angles to a stretched surface. With scale (2,
  // 1, 1) the normal (0.71, 0.71, 0) becomes (0.35, 0.71, 0), then (0.45, 0.89, 0) at unit length.
  const float inverse[3] = {1 / scale[0], 1 / scale[1], 1 / scale[2]};
  const matrix normals = placement(none, inverse, turn);
  for (vertex& v : s.vertices) {
    const vector3 p = transformpoint(at(v), frame);
    const vector3 n = unitlength(transformpoint({v.normal[0], v.normal[1], v.normal[2]}, normals));
    v = makevertex(p, n, v.uv[0], v.uv[1]);
  }
  return s;
}

void append(shape& whole, const shape& part) {
  // Taken before the insertion, while the size still is the index that part's first vertex will
  // get.
  const auto offset = static_cast<std::uint16_t>(whole.vertices.size());
  whole.vertices.insert(whole.vertices.end(), part.vertices.begin(), part.vertices.end());
  for (std::uint16_t i : part.indices)
    whole.indices.push_back(static_cast<std::uint16_t>(i + offset));
}

}  // namespace geometry
