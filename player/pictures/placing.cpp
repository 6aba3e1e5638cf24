#include "player/pictures/placing.h"

#include <cmath>
#include <map>
#include <tuple>

#include "draw/shapes.h"

namespace {

unsigned component(float part) {
  return static_cast<unsigned>(std::lround(std::fmin(std::fmax(part, 0.0f), 1.0f) * 255));
}

}  // namespace

bool hasshape(const drawnscene& s) {
  const scenekind kind = s.drawn.kind;
  return kind == scenekind::mesh || kind == scenekind::content || kind == scenekind::image;
}

picturebox boxof(const drawnscene& s) {
  if (s.drawn.kind != scenekind::mesh) return unitboxonpicture(s.stands.frame);
  const shape& made = shapeof(s.drawn.mesh.str());
  return boxonpicture(s.stands.frame, made.low, made.high);
}

const look& lookfor(const drawnscene& s) {
  return lookof(s.stands.effect ? *s.stands.effect : "");
}

colour3 tinted(const colour3& c, const float tint[4]) {
  return {c.red * tint[1], c.green * tint[2], c.blue * tint[3]};
}

unsigned argbof(float alpha, const colour3& c) {
  return component(alpha) << 24 | component(c.red) << 16 | component(c.green) << 8 |
         component(c.blue);
}

unsigned scenecolour(const drawnscene& s) {
  const float centre[3] = {0, 0, 0}, towards[3] = {0, 0, -1};
  const float* tint = s.stands.tint;
  return argbof(tint[0], tinted(paintedcolour(lookfor(s), centre, towards, s.label()), tint));
}

std::string scenelabel(const drawnscene& s) {
  std::string label = s.label();
  if (s.stands.effect) label += " fx=" + *s.stands.effect;
  if (s.stands.texture) label += " tx=" + *s.stands.texture;
  if (s.drawn.slide != 0) label += " slide " + std::to_string(s.drawn.slide);
  return label;
}

std::vector<int> labelrows(const frameview& view) {
  std::vector<int> rows;
  std::map<std::tuple<double, double, double, double>, int> places;  // rectangles there
  auto rounded = [](double v) { return std::round(v * 100) / 100; };
  for (const drawnscene& s : view.scenes) {
    const picturebox box = hasshape(s) ? boxof(s) : picturebox{};
    if (!hasshape(s) || !std::isfinite(box.left + box.top + box.right + box.bottom)) {
      rows.push_back(-1);
      continue;
    }
    rows.push_back(
        places[{rounded(box.left), rounded(box.top), rounded(box.right), rounded(box.bottom)}]++);
  }
  return rows;
}

glyphbox labelat(const picturebox& box, int row, std::size_t length) {
  const font& f = scenelabelfont();
  constexpr int inset = 3, top = 2, gap = 2;
  return {static_cast<int>(std::lround(box.left)) + inset,
          static_cast<int>(std::lround(box.top)) + top + row * (f.pixels + gap),
          linewidth(f, length), f.pixels};
}
