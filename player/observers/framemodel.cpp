#include "player/observers/framemodel.h"

#include <algorithm>

#include "draw/faces.h"
#include "draw/stage.h"

namespace {

using text = const char*;

keptext kept(const char* t) {
  return keptext(t);
}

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

}  // namespace

void framemodel::restart(int n, double clock) {
  frameview fresh;
  fresh.world = std::move(view.world);  // the world lasts from frame to frame
  view = std::move(fresh);
  ++begun;
  view.frame = n;
  view.clock = clock;
  this->fresh = false;
  placed = true;
  open.clear();
  stage0 = keptext();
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
    view.world.facing = w->facing ? w->facing : "";
    return;
  }
  if (!shows(opof(r))) return;
  if (fresh) restart(view.frame, view.clock);
  std::visit(overloaded{
                 [&](const messageof<text>& m) { view.lines.push_back(m.as<keptext>(kept)); },
                 [&](const displayof<text>& d) { view.captions.push_back(d.as<keptext>(kept)); },
                 [&](const textureof<text>& t) {
                   view.textures.push_back(t.as<keptext>(kept));
                   if (t.stage == 0) stage0 = t.texture;
                 },
                 [&](const drawof<text>& d) {
                   // The scene it stands in: the one being drawn a level up (the last one,
                   // should the records skip a level).
                   const size_t depth = static_cast<size_t>(std::max(d.depth, 0));
                   if (open.size() > depth) open.resize(depth);
                   view.scenes.push_back(
                       {d.as<keptext>(kept), open.empty() ? -1 : open.back(), stage0, {}});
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
  std::vector<drawnscene>& scenes = view.scenes;
  // The host's content that takes its place on the stage: unplaced, not inside other content.
  std::vector<int> staged;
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
    const std::string wanted =
        set.label() + "/" + std::to_string(currentslide(set.drawn.slide, set.drawn.count) + 1);
    for (size_t j = i + 1; j < scenes.size(); ++j)
      if (scenes[j].parent == static_cast<int>(i) && scenes[j].label() == wanted)
        set.currentslide = static_cast<int>(j);
  }
  placed = true;
}
