/*
 * Draws the flat things of a frame: panels as a quad with an optional edge line, discs as a fan
 * round a centre, and particle layers as point sprites. Each method builds its vertices in the
 * frame's own units, sets states, texture and placement, and submits them straight from memory.
 * Particles keep nothing between frames: the label seeds their numbers and the clock moves them,
 * so the same label and clock give the same layer.
 */
#include "player/drawing/windows/panels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

#include "draw/namehash.h"
#include "platform/windows/gdipaint.h"
#include "player/drawing/windows/states.h"
#include "player/pictures/placing.h"

namespace {

constexpr int dotsize = 32;
constexpr int particlecount = 48;
constexpr float particlepixels = 10.0f;  // a round sprite's size
constexpr float texturedpixels = 20.0f;  // a textured one's, large enough to show its texture
constexpr int discsides = 48;

// Direct3D 9 takes float render states as the DWORD with the same bits, so 1.0f must go in as
// 0x3f800000 and not as 1. memcpy does this without breaking the aliasing rules.
DWORD floatbits(float value) {
  DWORD bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// A number from 0 to 1 for each seed and index, the same every run.
float scattered(std::uint32_t seed, std::uint32_t index) {
  std::uint32_t h = seed ^ (index * 0x9e3779b9u);
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  // A float holds every integer of 24 bits exactly, so keeping just those gives a result that can
  // reach 0 and 1 but never pass them.
  return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffffu);
}

// A bright colour of the hue at from 0 to 1 around the colour wheel.
colour3 hue(float at) {
  // Each channel is the same ramp, shifted round the wheel and held between 0.2 and 1. At 0 gives
  // (1, 0.2, 0.2), a red; a third of the way round gives (0.2, 1, 0.2), a green.
  const float h = 6 * at;
  auto part = [&](float offset) {
    const float d = std::fabs(std::fmod(h + offset, 6.0f) - 3.0f);
    return std::clamp(d - 1.0f, 0.2f, 1.0f);
  };
  return {part(0), part(4), part(2)};
}

}  // namespace

paneldrawer::paneldrawer(IDirect3DDevice9* device) {
  // A failure here or in the painting leaves dot null and the drawer usable, since panels and
  // discs do not need it.
  if (FAILED(device->CreateTexture(dotsize, dotsize, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &dot,
                                   nullptr)))
    dot = nullptr;
  if (dot && !gdipaint(dot, dotsize, dotsize, true, [](HDC dc) {
        HGDIOBJ brush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
        HGDIOBJ pen = SelectObject(dc, GetStockObject(WHITE_PEN));
        Ellipse(dc, 2, 2, dotsize - 2, dotsize - 2);
        SelectObject(dc, pen);
        SelectObject(dc, brush);
      })) {
    dot->Release();
    dot = nullptr;
  }
}

paneldrawer::~paneldrawer() {
  if (dot) dot->Release();
}

void paneldrawer::panel(IDirect3DDevice9* device, const dressing& d, float fill, bool outline) {
  // Clockwise from the top left, with the texture upright.
  const float corners[4][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
  const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const float normal[3] = {0, 0, -1};
  scenevertex filled[4], edge[5];
  for (int i = 0; i < 4; ++i) {
    const float position[3] = {corners[i][0], corners[i][1], 0};
    // A repeat of 3 across makes u run from 0 to 3 over the panel.
    const float u = uv[i][0] * d.repeat[0], v = uv[i][1] * d.repeat[1];
    filled[i] = {position[0], position[1], 0, 0, 0, -1, colourat(d, position, normal, fill), u, v};
    edge[i] = filled[i];
    edge[i].colour = colourat(d, position, normal);
  }
  // Four line segments need five points, the last being the first again, to close the outline.
  edge[4] = edge[0];
  framedstates(device, false);
  placeworld(device, d.frame);
  device->SetFVF(scenevertexformat);
  if (fill > 0) {
    useblending(device, d.tint[0] * fill < 1.0f);
    usetexture(device, d.texture);
    device->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, filled, sizeof(scenevertex));
  }
  if (!outline) return;
  useblending(device, d.tint[0] < 1.0f);
  // The texture is dropped first, or the outline would take its colours from it.
  usetexture(device, nullptr);
  device->DrawPrimitiveUP(D3DPT_LINESTRIP, 4, edge, sizeof(scenevertex));
}

void paneldrawer::disc(IDirect3DDevice9* device, const dressing& d, bool glows) {
  const float normal[3] = {0, 0, -1};
  fan.clear();
  const float centre[3] = {0, 0, 0};
  fan.push_back({0, 0, 0, 0, 0, -1, colourat(d, centre, normal), d.repeat[0] / 2, d.repeat[1] / 2});
  // Clockwise as the viewer sees it: y up, so the angle falls.
  for (int i = 0; i <= discsides; ++i) {
    // The angle falls by 360 / 48 = 7.5 degrees a step. The loop makes 49 rim points, the last on
    // top of the first, so that 48 triangles close the disc.
    const float angle = -2 * std::numbers::pi_v<float> * i / discsides;
    const float position[3] = {std::cos(angle), std::sin(angle), 0};
    fan.push_back({position[0], position[1], 0, 0, 0, -1,
                   colourat(d, position, normal, glows ? 0.0f : 1.0f),
                   (1 + position[0]) / 2 * d.repeat[0], (1 - position[1]) / 2 * d.repeat[1]});
  }
  framedstates(device, false);
  // A glowing disc fades from full alpha at its centre to none at its rim, so it must blend even
  // when its tint is opaque.
  useblending(device, glows || d.tint[0] < 1.0f);
  usetexture(device, d.texture);
  placeworld(device, d.frame);
  device->SetFVF(scenevertexformat);
  device->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, discsides, fan.data(), sizeof(scenevertex));
}

void paneldrawer::particles(IDirect3DDevice9* device, const dressing& d, double clock) {
  const std::uint32_t seed = namehash(d.label);
  // The sprites use the indices 0 to 143, three each, so 144 gives the layer's colour a number
  // that none of them shares.
  const colour3 own = hue(scattered(seed, particlecount * 3));
  const bool painted = d.style->effect[0] != '\0';
  // Wrapped so that the float keeps its fine steps however long the run lasts.
  const float time = static_cast<float>(std::fmod(clock, 1000.0));
  points.clear();
  for (int i = 0; i < particlecount; ++i) {
    const auto n = static_cast<std::uint32_t>(i);
    const float speed = 0.15f + 0.3f * scattered(seed, 3 * n + 2);
    // The height wraps at 2, so a sprite that leaves the top comes back at the bottom. One
    // starting at 1.5 with speed 0.25 is at 2.5 after 4 seconds, which wraps to 0.5 and stands at
    // 0.5 - 1 = -0.5.
    const float rise = std::fmod(2 * scattered(seed, 3 * n + 1) + speed * time, 2.0f);
    // The place is within 0.9 of the middle and the sway adds at most 0.08, so a sprite's centre
    // stays inside the frame's sides. Adding i keeps the sprites from swaying in step.
    const float x = -0.9f + 1.8f * scattered(seed, 3 * n) + 0.08f * std::sin(2 * time + i);
    const float position[3] = {x, rise - 1, 0}, normal[3] = {0, 0, -1};
    // The layer's own colour; an effect on it paints over it as it paints a shape.
    colour3 c = own;
    if (painted) {
      const colour3 by = paintedcolour(*d.style, position, normal, d.label);
      c = {own.red * by.red, own.green * by.green, own.blue * by.blue};
    }
    points.push_back({position[0], position[1], 0, argbof(d.tint[0], tinted(c, d.tint))});
  }
  framedstates(device, false);
  device->SetRenderState(D3DRS_POINTSPRITEENABLE, TRUE);
  // With scaling off the size is in pixels, so sprites do not grow or shrink with the layer's
  // frame.
  device->SetRenderState(D3DRS_POINTSCALEENABLE, FALSE);
  device->SetRenderState(D3DRS_POINTSIZE, floatbits(d.texture ? texturedpixels : particlepixels));
  useblending(device, true);
  usetexture(device, d.texture ? d.texture : dot);
  placeworld(device, d.frame);
  device->SetFVF(pointvertexformat);
  device->DrawPrimitiveUP(D3DPT_POINTLIST, static_cast<UINT>(points.size()), points.data(),
                          sizeof(pointvertex));
  // Turned off again so that the setting does not outlast the layer.
  device->SetRenderState(D3DRS_POINTSPRITEENABLE, FALSE);
}
