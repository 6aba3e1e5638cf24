#include "player/front/holdback.h"

namespace {

std::optional<std::string> copied(const char* text) {
  if (!text) return std::nullopt;
  return std::string(text);
}

std::optional<std::vector<float>> copied(const float* values, int count) {
  if (!values) return std::nullopt;
  return std::vector<float>(values, values + count);
}

const char* pointer(const std::optional<std::string>& text) {
  return text ? text->c_str() : nullptr;
}

const float* pointer(const std::optional<std::vector<float>>& values) {
  return values ? values->data() : nullptr;
}

}  // namespace

holdback::keptrecord::keptrecord(const record& r)
    : shape(r),
      scene(copied(r.scene)),
      name(copied(r.name)),
      text(copied(r.text)),
      fx(copied(r.fx)),
      tx(copied(r.tx)),
      translation(copied(r.translation, 3)),
      scale(copied(r.scale, 3)),
      rotation(copied(r.rotation, 4)) {}

record holdback::keptrecord::rebuilt() const {
  record r = shape;
  r.scene = pointer(scene);
  r.name = pointer(name);
  r.text = pointer(text);
  r.fx = pointer(fx);
  r.tx = pointer(tx);
  r.translation = pointer(translation);
  r.scale = pointer(scale);
  r.rotation = pointer(rotation);
  return r;
}

void holdback::take(const record& r) {
  if (holding) {
    kept.emplace_back(keptrecord(r));
  } else {
    target.take(r);
  }
}

void holdback::frame(int n, double clock) {
  if (holding) {
    kept.emplace_back(keptframe{n, clock});
  } else {
    target.frame(n, clock);
  }
}

void holdback::release(const command& c, int line) {
  holding = false;
  target.begin(c, line);
  for (const auto& report : kept) {
    if (const auto* r = std::get_if<keptrecord>(&report)) {
      target.take(r->rebuilt());
    } else {
      const auto& f = std::get<keptframe>(report);
      target.frame(f.n, f.clock);
    }
  }
  kept.clear();
}
