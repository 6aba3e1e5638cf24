#include "player/observers/picture.h"

#include <algorithm>

namespace {

std::string text(const char* t) {
  return t ? t : "";
}

std::optional<std::string> label(const char* t) {
  if (!t) return std::nullopt;
  return std::string(t);
}

// Whether a record is part of what the screen shows.
bool drawing(recordop op) {
  return op == recordop::message || op == recordop::display || op == recordop::texture ||
         op == recordop::draw || op == recordop::begin || op == recordop::end;
}

}  // namespace

void picture::restart(int n, double clock) {
  view = frameview();
  ++begun;
  view.frame = n;
  view.clock = clock;
  fresh = false;
  open.clear();
  stage0.reset();
}

void picture::begin(const command&, int) {
  fresh = true;
}

void picture::frame(int n, double clock) {
  restart(n, clock);
}

void picture::take(const record& r) {
  if (!drawing(r.op)) return;
  if (fresh) restart(view.frame, view.clock);
  switch (r.op) {
    case recordop::message:
      view.lines.push_back({text(r.scene), r.x, r.y, r.argb, text(r.text)});
      break;
    case recordop::display:
      view.captions.push_back({text(r.text), text(r.scene)});
      break;
    case recordop::texture:
      view.textures.push_back({r.x, label(r.text)});
      if (r.x == 0) stage0 = label(r.text);
      break;
    case recordop::draw:
      drawn(r);
      break;
    default:
      break;  // begin and end: the picture needs no brackets, only the fresh start
  }
}

void picture::drawn(const record& r) {
  drawnscene s{text(r.scene), label(r.fx), label(r.tx)};
  if (r.translation) std::copy(r.translation, r.translation + 3, s.translation);
  if (r.scale) std::copy(r.scale, r.scale + 3, s.scale);
  if (r.rotation) std::copy(r.rotation, r.rotation + 4, s.rotation);
  s.kind = r.kind;
  s.mesh = text(r.name);
  s.slide = r.slide;
  s.bound = stage0;
  // The scene it stands in: the one being drawn a level up (the last one, should the records
  // skip a level).
  const size_t depth = static_cast<size_t>(std::max(r.depth, 0));
  if (open.size() > depth) open.resize(depth);
  if (!open.empty()) s.parent = open.back();
  const standing* parent = s.parent < 0 ? nullptr : &view.scenes[s.parent].stands;
  s.stands = standin(parent,
                     {s.translation, s.scale, s.rotation, r.fx, r.text, r.tx, r.factor, r.alpha,
                      r.red, r.green, r.blue},
                     stage0);
  open.push_back(static_cast<int>(view.scenes.size()));
  view.scenes.push_back(std::move(s));
}
