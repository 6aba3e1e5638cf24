// The frame of the field tests: stage set-up and ramp, the panorama's own rendering, the
// first-frame set-up of the particle layers, then the title and the two scrolling lines.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "panorama/fieldtest.h"

// A colour as an offset from the scene's base colour.
struct tint {
  int dr, dg, db;
};

// One scrolling line: its texts, the width of one character, its text scene and the tints
// of its lead copy and of its repeats.
struct scrollline {
  fieldtext text;
  int width;
  dxscene* (*textscene)(dxscene*);
  tint lead;
  tint repeat;
};

namespace {

constexpr scrollline line1 = {scroll1text, 23, &dxscene::_large, {80, 100, 100}, {60, 80, 80}};
constexpr scrollline line2 = {scroll2text, 16, &dxscene::_plain, {120, 50, 50}, {100, 40, 40}};
constexpr tint titletint = {20, 0, 0};

unsigned colour(const dxscene& scene, tint offset) {
  return dxscene::argb(scene.alpha, scene.red + offset.dr, scene.green + offset.dg,
                       scene.blue + offset.db);
}

// Draws on the host's text scene; a host without it shows nothing.
void draw(dxscene* (*textscene)(dxscene*), int x, int y, unsigned argb, const char* text) {
  if (dxscene* on = textscene(nullptr)) on->message(x, y, argb, text);
}

int64_t length(const char* text) {
  return text ? static_cast<int64_t>(std::strlen(text)) : 0;
}

// A position moved left by speed, kept within the range of the 32-bit fields.
int32_t moved(int32_t x, int32_t speed) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{x} - speed, INT32_MIN, INT32_MAX));
}

// The most repeats a line draws in one frame. A line at any ordinary speed needs about the
// right edge divided by its spacing, a few dozen; only a runaway one, moving thousands of
// spacings a frame, would need more, up to millions.
constexpr int64_t maxrepeats = 4096;

// The first repeat of a line whose moved lead copy stands at x: one spacing on. A line that
// would need more than maxrepeats copies up to the edge leaves out the ones furthest left, so
// that it draws the last maxrepeats, which hold every copy that can be seen.
int64_t firstrepeat(int64_t x, int64_t step, int64_t edge) {
  const int64_t at = x + step;
  const int64_t needed = (edge - at + step - 1) / step;  // 0 or less when at is past the edge
  return at + std::max<int64_t>(needed - maxrepeats, 0) * step;
}

}  // namespace

int fieldtest::render() {
  if (scene.iopt("update", 0)) {
    scene.opt("update", "0");
    setupstage();
  }
  ramp();

  const int rendered = scene.panorama::_render();

  if (firstframe) {
    firstframe = 0;
    setupfirstframe();
  }

  draw(&dxscene::_small, headx, heady, colour(scene, titletint),
       scene.opt(headtext.shown, nullptr));
  drawlead(line1, scroll1x, scroll1y);
  drawlead(line2, scroll2x, scroll2y);
  moveline(line1, scroll1x, scroll1y, speed1);
  moveline(line2, scroll2x, scroll2y, speed2);

  return rendered;
}

// Layers 5, 4 and 6 out of display with their textures, the shared settings of the first
// frame, and every slide of the sets hidden. A layer or set the scene lacks is skipped.
void fieldtest::setupfirstframe() {
  struct layertexture {
    const char* name;
    int tx;
  };
  const layertexture layers[] = {
      {"particles/5", 10},
      {"particles/4", twin.tx4},
      {"particles/6", twin.tx6},
  };
  for (const layertexture& layer : layers) {
    dxscene* particles = scene.lst(layer.name, nullptr);
    if (!particles) continue;
    particles->exclude(1);
    particles->iopt("tx", layer.tx);
  }
  dxscene::ds("shift:10", 1);
  dxscene::ds("10", 0);
  dxscene::ds("total", 9);
  for (const fieldslides& set : twin.slides)
    if (dxscene* slides = scene.lst(set.name, nullptr)) slides->propagate("hide=1", -1);
}

void fieldtest::drawlead(const scrollline& line, int32_t x, int32_t y) {
  draw(line.textscene, x, y, colour(scene, line.lead), scene.opt(line.text.shown, nullptr));
}

// The line moves left by its speed; its repeats, one spacing apart from the moved lead copy,
// fill it up to the right edge; a line that has gone a whole spacing off the left starts
// again at 0. The positions are worked out in 64 bits, so that no speed and no length of run
// overflows them: a line that moves right (a negative speed) stops at the largest x.
void fieldtest::moveline(const scrollline& line, int32_t& x, int32_t y, int32_t speed) {
  const int64_t step = line.width * length(scene.opt(line.text.shown, nullptr));
  x = moved(x, speed);
  // An empty text gives a step of 0, with which the copies would never reach the right
  // edge: such a line draws no repeats.
  if (step > 0) {
    const char* repeat = scene.opt(line.text.kept, nullptr);
    const unsigned argb = colour(scene, line.repeat);
    for (int64_t at = firstrepeat(x, step, rightedge); at < rightedge; at += step)
      draw(line.textscene, static_cast<int>(at), y, argb, repeat);
  }
  if (x < -step) x = 0;
}
