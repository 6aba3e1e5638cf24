#include "draw/stage.h"

#include <algorithm>
#include <cmath>

#include "draw/world.h"

namespace {

constexpr double left = -3.7, right = 3.7, bottom = -0.65, top = 1.95;
constexpr double widest = 3.2, highest = 2.4;  // a card's greatest size, 4 by 3
constexpr double margin = 0.9;                 // the part of its cell a card takes at most

// The grid's rows for count scenes: one row up to three, two up to eight, then three.
int rowsfor(int count) {
  return count <= 3 ? 1 : count <= 8 ? 2 : 3;
}

}  // namespace

bool onstage(contentface face) {
  switch (face) {
    case contentface::card:
    case contentface::lecture:
    case contentface::text:
    case contentface::slides:
    case contentface::numbered:
    case contentface::menu:
      return true;
    case contentface::slide:
    case contentface::particles:
    case contentface::water:
    case contentface::walker:
      return false;
  }
  return false;
}

matrix stagecell(int index, int count) {
  count = std::max(count, 1);
  index = std::clamp(index, 0, count - 1);
  const int rows = rowsfor(count);
  const int columns = (count + rows - 1) / rows;
  const int row = index / columns, column = index % columns;
  // The last row's cells stand in the middle when it is not full.
  const int inrow = row == rows - 1 ? count - columns * (rows - 1) : columns;
  const double cellwidth = (right - left) / columns, cellheight = (top - bottom) / rows;
  const double width = std::min(widest, cellwidth * margin);
  const double height = std::min({highest, cellheight * margin, width * 0.75});
  const double x = (left + right) / 2 + (column - (inrow - 1) / 2.0) * cellwidth;
  const double y = top - (row + 0.5) * cellheight;
  return boxframe(x, y, std::min(width, height / 0.75) / 2, height / 2);
}

matrix poolframe() {
  return boxframe(0, -2.2, 2.0, 0.3);
}

matrix swarmframe() {
  return boxframe(0, (top + bottom) / 2, (right - left) / 2, (top - bottom) / 2);
}
