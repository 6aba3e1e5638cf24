#include "player/observers/framemodel.h"

#include <algorithm>

namespace {

keptext kept(const char* t) {
  return keptext(t);
}

// Whether a record is part of what the screen shows.
bool shows(recordop op) {
  return op != recordop::declare && op != recordop::ds && op != recordop::cm &&
         op != recordop::exec;
}

}  // namespace

void framemodel::restart(int n, double clock) {
  view = frameview();
  ++begun;
  view.frame = n;
  view.clock = clock;
  fresh = false;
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
  using text = const char*;
  if (!shows(opof(r))) return;
  if (fresh) restart(view.frame, view.clock);
  std::visit(overloaded{
                 [&](const messageof<text>& m) { view.lines.push_back(m.as<keptext>(kept)); },
                 [&](const displayof<text>& d) { view.captions.push_back(d.as<keptext>(kept)); },
                 [&](const textureof<text>& t) {
                   view.textures.push_back(t.as<keptext>(kept));
                   if (t.stage == 0) stage0 = t.texture;
                 },
                 [&](const drawof<text>& d) { drawn(d); },
                 [](const auto&) {},  // begin and end: only the fresh start
             },
             r);
}

void framemodel::drawn(const drawof<const char*>& d) {
  drawnscene s{d.as<keptext>(kept), -1, stage0, {}};
  // The scene it stands in: the one being drawn a level up (the last one, should the records
  // skip a level).
  const size_t depth = static_cast<size_t>(std::max(d.depth, 0));
  if (open.size() > depth) open.resize(depth);
  if (!open.empty()) s.parent = open.back();
  const standing* parent = s.parent < 0 ? nullptr : &view.scenes[s.parent].stands;
  const std::optional<std::string> bound =
      stage0 ? std::optional<std::string>(stage0.str()) : std::nullopt;
  s.stands = standin(parent,
                     {d.translation.data(), d.scale.data(), d.rotation.data(), d.fx, d.source, d.tx,
                      d.factor, d.alpha, d.red, d.green, d.blue},
                     bound);
  open.push_back(static_cast<int>(view.scenes.size()));
  view.scenes.push_back(std::move(s));
}
