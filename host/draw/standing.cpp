/*
 * Resolves a scene from its own settings and its immediate parent, whose standing already carries
 * what the outer scenes passed down.
 */
#include "draw/standing.h"

#include <algorithm>

namespace {

float part(int value) {
  return static_cast<float>(std::clamp(value, 0, 255)) / 255.0f;
}

}  // namespace

standing standin(const standing* parent, const ownsettings& own,
                 const std::optional<std::string>& bound) {
  static constexpr float none[4] = {0, 0, 0, 0}, one[3] = {1, 1, 1};
  standing s;
  const matrix placed = placement(own.translation ? own.translation : none,
                                  own.scale ? own.scale : one, own.rotation ? own.rotation : none);
  s.frame = parent ? nested(placed, parent->frame) : placed;
  // Only null falls through: an empty fx string still hides src and the parent's effect.
  if (const char* effect = own.fx ? own.fx : own.src) {
    s.effect = effect;
    s.effectfactor = own.factor;
  } else if (parent) {
    s.effect = parent->effect;
    s.effectfactor = parent->effectfactor;
  }
  s.tx = own.tx ? std::optional<std::string>(own.tx) : parent ? parent->tx : std::nullopt;
  // The bound texture stays out of tx, so scenes inside this one do not inherit it.
  s.texture = s.tx ? s.tx : bound;
  const float colour[4] = {part(own.alpha), part(own.red), part(own.green), part(own.blue)};
  // Alpha 128 under a parent's 0.5 gives about 0.25.
  for (int i = 0; i < 4; ++i) s.tint[i] = colour[i] * (parent ? parent->tint[i] : 1.0f);
  return s;
}
