#include "player/observers/framemodel.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "draw/faces.h"
#include "draw/stage.h"

namespace {

using text = const char*;

// Whether a record is part of what the screen shows.
bool shows(recordop op) {
  return op == recordop::message || op == recordop::display || op == recordop::texture ||
         op == recordop::draw || op == recordop::begin || op == recordop::end;
}

// Whether a scene's record gives it no place of its own: unmoved, unscaled, unturned.
bool unplaced(const drawof<keptext>& d) {
  return d.translation == std::array<float, 3>{0, 0, 0} &&
         d.scale == std::array<float, 3>{1, 1, 1} && d.rotation[3] == 0.0f;
}

bool iscontent(const drawnscene& s) {
  return s.drawn.kind == scenekind::content;
}

// Whether label is "SET/K", the k-th slide of the set.
bool isslide(std::string_view label, std::string_view set, int k) {
  char number[16];
  const std::string_view digits(number, std::to_chars(number, number + sizeof number, k).ptr);
  return label.size() == set.size() + 1 + digits.size() && label.starts_with(set) &&
         label[set.size()] == '/' && label.ends_with(digits);
}

}  // namespace

// The world lasts from frame to frame; the lists start empty.
void framemodel::restart(int n, double clock) {
  view.lines.clear();
  view.captions.clear();
  view.scenes.clear();
  view.textures.clear();
  ++begun;
  view.frame = n;
  view.clock = clock;
  this->fresh = false;
  placed = true;
  open.clear();
  stage0.assign(nullptr);
}

void framemodel::begin(const command&, int) {
  fresh = true;
}

void framemodel::frame(int n, double clock) {
  restart(n, clock);
}

void framemodel::take(const record& r) {
  // The world changes whenever the settings it shows are written, frame or not.
  if (const auto* d = std::get_if<dsof<text>>(&r)) {
    if (d->name) takesetting(view.world, d->name, d->value);
    return;
  }
  if (const auto* c = std::get_if<cmof<text>>(&r)) {
    if (c->name && c->value) takesetting(view.world, c->name, c->value);
    return;
  }
  if (const auto* w = std::get_if<walkof<text>>(&r)) {
    view.world.walkx = w->x;
    view.world.walky = w->y;
    view.world.facing.assign(w->facing ? w->facing : "");
    return;
  }
  if (!shows(opof(r))) return;
  if (fresh) restart(view.frame, view.clock);
  std::visit(overloaded{
                 [&](const messageof<text>& m) { keepin(view.lines.add(), m); },
                 [&](const displayof<text>& d) { keepin(view.captions.add(), d); },
                 [&](const textureof<text>& t) {
                   keepin(view.textures.add(), t);
                   if (t.stage == 0) stage0.assign(t.texture);
                 },
                 [&](const drawof<text>& d) {
                   // The scene it stands in: the one being drawn a level up (the last one,
                   // should the records skip a level).
                   const size_t depth = static_cast<size_t>(std::max(d.depth, 0));
                   if (open.size() > depth) open.resize(depth);
                   drawnscene& s = view.scenes.add();
                   keepin(s.drawn, d);
                   s.parent = open.empty() ? -1 : open.back();
                   s.bound = stage0;
                   open.push_back(static_cast<int>(view.scenes.size()) - 1);
                   placed = false;
                 },
                 [](const auto&) {},  // begin and end: only the fresh start
             },
             r);
}

const frameview& framemodel::last() const {
  if (!placed) place();
  return view;
}

void framemodel::place() const {
  reusedlist<drawnscene>& scenes = view.scenes;
  // The host's content that takes its place on the stage: unplaced, not inside other content.
  staged.clear();
  for (size_t i = 0; i < scenes.size(); ++i) {
    drawnscene& s = scenes[i];
    s.stageplace = -1;
    const bool inside = s.parent >= 0 && iscontent(scenes[s.parent]);
    if (iscontent(s) && !inside && onstage(s.drawn.face) && unplaced(s.drawn)) {
      s.stageplace = static_cast<int>(staged.size());
      staged.push_back(static_cast<int>(i));
    }
  }
  const worldstate& w = view.world;
  for (drawnscene& s : scenes) {
    const drawof<keptext>& d = s.drawn;
    const standing* parent = s.parent < 0 ? nullptr : &scenes[s.parent].stands;
    const std::optional<std::string> bound =
        s.bound ? std::optional<std::string>(s.bound.str()) : std::nullopt;
    s.stands = standin(parent,
                       {d.translation.data(), d.scale.data(), d.rotation.data(), d.fx.c_str(),
                        d.source.c_str(), d.tx.c_str(), d.factor, d.alpha, d.red, d.green, d.blue},
                       bound);
    if (s.stageplace >= 0) {
      s.stands.frame = stagecell(s.stageplace, static_cast<int>(staged.size()));
    } else if (iscontent(s) && unplaced(d) && d.face == contentface::water) {
      s.stands.frame = poolframe();
    } else if (iscontent(s) && unplaced(d) && d.face == contentface::particles) {
      s.stands.frame = swarmframe();
    }
    s.spotlit = w.flip && !w.focusstop && s.stageplace >= 0 && !staged.empty() &&
                s.stageplace == ((w.focus % static_cast<int>(staged.size())) +
                                 static_cast<int>(staged.size())) %
                                    static_cast<int>(staged.size());
    s.currentslide = -1;
  }
  // A slide set shows its current slide, "SET/K", when that slide is drawn inside it.
  for (size_t i = 0; i < scenes.size(); ++i) {
    drawnscene& set = scenes[i];
    if (!iscontent(set) || set.drawn.face != contentface::slides) continue;
    const int k = currentslide(set.drawn.slide, set.drawn.count) + 1;
    for (size_t j = i + 1; j < scenes.size(); ++j)
      if (scenes[j].parent == static_cast<int>(i) && isslide(scenes[j].label(), set.label(), k))
        set.currentslide = static_cast<int>(j);
  }
  placed = true;
}
