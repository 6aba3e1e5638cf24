/*
 * Draws the pool as flat, translucent strips in the dressing's frame: the pool's own quad, then
 * the reflection when it is asked for, then a ribbon for each wave. The strips share one vertex
 * vector, refilled before each draw call, so its memory is reused.
 */
#include "player/drawing/windows/water.h"

#include "draw/water.h"
#include "player/drawing/windows/states.h"
#include "player/pictures/placing.h"

namespace {

constexpr int wavepoints = 49;  // along each wave, from the left edge to the right

// A colour of host/draw/water.h (alpha, red, green, blue) times the tint, its alpha times alpha.
D3DCOLOR watercolour(const float colour[4], const float tint[4], float alpha = 1.0f) {
  return argbof(colour[0] * alpha * tint[0], tinted({colour[1], colour[2], colour[3]}, tint));
}

scenevertex at(float x, float y, D3DCOLOR colour) {
  return {x, y, 0, 0, 0, -1, colour, 0, 0};
}

}  // namespace

void waterdrawer::draw(IDirect3DDevice9* device, const dressing& d, double clock, bool still,
                       bool reflected) {
  framedstates(device, false);
  // Blending turns depth writing off and the strips all lie at z 0, so the order of the draw calls
  // decides what lies on top.
  useblending(device, true);
  usetexture(device, nullptr);
  placeworld(device, d.frame);
  device->SetFVF(scenevertexformat);
  auto drawstrip = [&] {
    device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, static_cast<UINT>(strip.size() - 2), strip.data(),
                            sizeof(scenevertex));
  };
  const D3DCOLOR pool = watercolour(poolcolour, d.tint);
  strip = {at(-1, 1, pool), at(1, 1, pool), at(-1, -1, pool), at(1, -1, pool)};
  drawstrip();
  if (reflected) {
    const D3DCOLOR top = watercolour(sheencolour, d.tint),
                   bottom = watercolour(sheencolour, d.tint, 0.0f);
    strip = {at(-1, 1, top), at(1, 1, top), at(-1, sheenbottom, bottom),
             at(1, sheenbottom, bottom)};
    drawstrip();
  }
  const D3DCOLOR crest = watercolour(wavecolour, d.tint);
  for (int wave = 0; wave < wavecount; ++wave) {
    strip.clear();
    for (int i = 0; i < wavepoints; ++i) {
      // Dividing by wavepoints - 1 puts the first point at -1 and the last at 1; of 49 points, i =
      // 24 falls on 0. Each point adds an upper and a lower vertex, so a wave is 98 vertices and
      // 96 triangles.
      const float x = -1.0f + 2.0f * i / (wavepoints - 1);
      const float y = waveheight(wave, x, clock, still);
      strip.push_back(at(x, y + wavethickness, crest));
      strip.push_back(at(x, y - wavethickness, crest));
    }
    drawstrip();
  }
}
