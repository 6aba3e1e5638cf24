/*
 * Works out where scenes, text pieces and labels stand on the picture, in pixels, and in which
 * colours. The helpers read one scene or piece of a frameview, and placelabels combines them into
 * a layout of labels that do not overlap. Scenes refer to each other by index into view.scenes, so
 * a scene must be passed with the view it came from. Nothing is drawn here and no state is kept
 * between calls.
 */
#include "player/pictures/placing.h"

#include <algorithm>
#include <cmath>

#include "draw/shapes.h"
#include "draw/world.h"

namespace {

unsigned component(float part) {
  // The clamp keeps each part within its 8 bits, so that argbof can join them with shifts: 0.5
  // gives 128, and 1.7 gives 255. A NaN becomes 0, as fmax returns its other argument.
  return static_cast<unsigned>(std::lround(std::fmin(std::fmax(part, 0.0f), 1.0f) * 255));
}

constexpr int edge = 2;  // pixels of backing around a label, and between a label and the edge

bool overlap(const glyphbox& a, const glyphbox& b) {
  // The comparisons are strict, so boxes that only touch do not overlap.
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The backing of a line, clamped wholly into the picture (the line moved with it).
glyphbox backingfor(int x, int y, int width, int height) {
  glyphbox b{x - edge, y - edge, width + 2 * edge, height + 2 * edge};
  // clamp needs a lower bound no greater than the upper one, so the backing must not be larger
  // than the picture; placelabels shortens its texts for this. A start of x = 1024 with a backing
  // 100 wide moves to 924.
  b.x = std::clamp(b.x, 0, framewidth - b.width);
  b.y = std::clamp(b.y, 0, frameheight - b.height);
  return b;
}

// The label's colour, lifted halfway to white so that it reads on its dark backing.
unsigned legible(unsigned argb) {
  // Alpha is forced to full, so the label of a faint scene still reads. A part of 0 becomes 127,
  // 64 becomes 159 and 255 stays.
  unsigned out = 0xff000000u;
  for (int shift = 0; shift <= 16; shift += 8)
    out |= ((((argb >> shift) & 0xffu) + 255) / 2) << shift;
  return out;
}

}  // namespace

bool hasshape(const drawnscene& s, const frameview& view) {
  switch (s.drawn.kind) {
    case scenekind::mesh:
    case scenekind::image:
      return true;
    case scenekind::content:
      // Content directly inside other content has no shape of its own, nor has a walker. A
      // negative parent means there is none, and must be tested before it is used as an index.
      return s.drawn.face != contentface::walker &&
             (s.parent < 0 || view.scenes[s.parent].drawn.kind != scenekind::content);
    default:
      return false;
  }
}

bool drawnonpicture(const drawnscene& s, const frameview& view) {
  if (!hasshape(s, view)) return false;
  const picturebox box = boxof(s);
  // One sum tests all four sides: an infinity or NaN in any of them makes it infinite or NaN, even
  // when two infinities cancel.
  return std::isfinite(box.left + box.top + box.right + box.bottom);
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
  // A tint is ordered alpha, red, green, blue; its alpha is used alone, while the other three
  // scale the painted colour.
  return argbof(tint[0], tinted(paintedcolour(lookfor(s), centre, towards, s.label()), tint));
}

std::string scenelabel(const drawnscene& s) {
  std::string label = s.label();
  if (s.stands.effect) label += " fx=" + *s.stands.effect;
  if (s.stands.texture) label += " tx=" + *s.stands.texture;
  if (s.drawn.slide != 0) label += " slide " + std::to_string(s.drawn.slide);
  return label;
}

faceinput faceof(const drawnscene& s, const frameview& view) {
  faceinput in;
  const drawof<keptext>& d = s.drawn;
  in.face = d.face;
  in.box = boxof(s);
  in.label = s.label();
  in.lines = d.lines.str();
  in.texture = s.stands.texture ? std::string_view(*s.stands.texture) : std::string_view();
  in.colour = scenecolour(s);
  in.slide = d.slide;
  in.count = d.count;
  // currentslide is an index into view.scenes, negative when there is no slide to show.
  if (s.currentslide >= 0) {
    in.slideshown = true;
    in.slidepicture = view.scenes[s.currentslide].drawn.picture.str();
  }
  in.fraction = d.fraction;
  in.spotlit = s.spotlit;
  return in;
}

unsigned piececolour(const worldpiece& p) {
  // Text takes its colour from the tint alone; other pieces multiply their look's colour by it.
  if (p.kind == piecekind::text) return argbof(p.tint[0], {p.tint[1], p.tint[2], p.tint[3]});
  const look& l = lookof(p.effect);
  return argbof(p.tint[0], tinted({l.colour[0], l.colour[1], l.colour[2]}, p.tint));
}

glyphbox textpieceat(const worldpiece& p) {
  const picturebox box = unitboxonpicture(p.frame);
  const font& f = *p.textfont;
  const int width = linewidth(f, p.text.size());
  // Centres the text on the box: sides at 100 and 300 with a width of 60 put x at 170. Unlike a
  // label, it is not moved to stay inside the picture.
  return {static_cast<int>(std::lround((box.left + box.right - width) / 2)),
          static_cast<int>(std::lround((box.top + box.bottom - f.pixels) / 2)), width, f.pixels};
}

labellayout placelabels(const frameview& view) {
  const font& f = scenelabelfont();
  // A backing is the font's height plus an edge above and below; the extra pixel keeps
  // neighbouring rows apart.
  const int gap = f.pixels + 2 * edge + 1;
  labellayout layout;
  // The note's corner is kept free for it.
  const std::string notetext = "99999 labels left out";
  // Starting at the far corner makes the clamp push the box into the bottom right. It is reserved
  // before any label is placed, because whether a note is needed is known only at the end.
  const glyphbox corner =
      backingfor(framewidth, frameheight, linewidth(f, notetext.size()), f.pixels);
  std::vector<glyphbox> taken{corner};
  // The most characters that fit across the picture with an edge on both sides.
  const size_t most = static_cast<size_t>((framewidth - 2 * edge) / f.advance);
  for (size_t i = 0; i < view.scenes.size(); ++i) {
    const drawnscene& s = view.scenes[i];
    if (!drawnonpicture(s, view)) continue;
    const picturebox box = boxof(s);
    std::string text = scenelabel(s);
    // The three dots count towards the limit: with room for 100 characters, 97 are kept.
    if (text.size() > most) text = text.substr(0, most - 3) + "...";
    const int width = linewidth(f, text.size());
    const int left = static_cast<int>(std::lround(box.left)) + 3;
    const int top = static_cast<int>(std::lround(box.top)) + 2;
    const int bottom = static_cast<int>(std::lround(box.bottom));
    // Inside its rectangle at the top, lower rows inside it, then under it and over it.
    const int tries[][2] = {{left, top},           {left, top + gap},
                            {left, top + 2 * gap}, {left, bottom + 2},
                            {left, top - gap - 2}, {left, bottom + gap + 2},
                            {left, top + 3 * gap}, {left, top - 2 * gap - 2}};
    bool placed = false;
    // The first free place wins, so scenes earlier in the view have first choice. Near the
    // picture's border the clamp can turn different tries into the same place.
    for (const auto& [x, y] : tries) {
      const glyphbox backing = backingfor(x, y, width, f.pixels);
      if (std::any_of(taken.begin(), taken.end(),
                      [&](const glyphbox& t) { return overlap(t, backing); }))
        continue;
      taken.push_back(backing);
      // The text's place is taken from the backing, not from x and y, because the clamp may have
      // moved it. The index leads back to the scene; the note below uses -1.
      layout.labels.push_back({static_cast<int>(i),
                               text,
                               {backing.x + edge, backing.y + edge, width, f.pixels},
                               backing,
                               legible(scenecolour(s))});
      placed = true;
      break;
    }
    if (!placed) ++layout.leftout;
  }
  if (layout.leftout > 0) {
    const std::string told = std::to_string(layout.leftout) +
                             (layout.leftout == 1 ? " label left out" : " labels left out");
    const int width = linewidth(f, told.size());
    // Pushed into the same corner as the reserved box, so a count of up to five digits stays
    // within it and covers no label.
    const glyphbox backing = backingfor(framewidth, frameheight, width, f.pixels);
    layout.note = {
        -1, told, {backing.x + edge, backing.y + edge, width, f.pixels}, backing, 0xffe0e0e0u};
  }
  return layout;
}

colour3 backgroundof(const frameview& view) {
  return view.world.background.value_or(hostbackground);
}
