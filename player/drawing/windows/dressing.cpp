/*
 * Gathers the frame, look, tint, texture and label of a scene or a world piece into one dressing,
 * whose style points at a look held elsewhere.
 */
#include "player/drawing/windows/dressing.h"

#include <algorithm>

#include "player/pictures/placing.h"

namespace {

IDirect3DBaseTexture9* hosttexture(const std::string& name) {
  return name.empty() ? nullptr : session::texture(name);
}

}  // namespace

dressing dressingof(const drawnscene& s) {
  dressing d;
  d.frame = s.stands.frame;
  d.style = &lookfor(s);
  std::copy(s.stands.tint, s.stands.tint + 4, d.tint);
  d.texture = s.stands.texture ? hosttexture(*s.stands.texture) : nullptr;
  d.label = s.label();
  return d;
}

dressing dressingof(const worldpiece& p, const std::vector<session::capturesource>& captures) {
  dressing d;
  d.frame = p.frame;
  d.style = &lookof(p.effect);
  std::copy(p.tint, p.tint + 4, d.tint);
  // A capture index past the end gives no texture rather than a read out of range; a negative one
  // means the piece names its own texture.
  if (p.capture >= 0)
    d.texture =
        static_cast<size_t>(p.capture) < captures.size() ? captures[p.capture].texture : nullptr;
  else
    d.texture = hosttexture(p.texture);
  std::copy(p.repeat, p.repeat + 2, d.repeat);
  d.label = p.name;
  return d;
}

// A tint alpha of 0.5 with alpha 0.3 gives 0.15; alpha leaves the colour itself alone.
D3DCOLOR colourat(const dressing& d, const float position[3], const float normal[3], float alpha) {
  return argbof(d.tint[0] * alpha,
                tinted(paintedcolour(*d.style, position, normal, d.label), d.tint));
}
