// The vertices the frame is drawn with, and their fixed-function formats.
#pragma once

#include <algorithm>
#include <cmath>

#include "draw/looks.h"
#include "platform/d3d9.h"

// A vertex of a lit shape or panel in its scene's frame.
struct scenevertex {
  float x, y, z;
  float nx, ny, nz;
  D3DCOLOR colour;
  float u, v;
};
constexpr DWORD scenevertexformat = D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_DIFFUSE | D3DFVF_TEX1;

// A vertex already on the picture (text): pixels from the top left corner.
struct screenvertex {
  float x, y, z, rhw;
  D3DCOLOR colour;
  float u, v;
};
constexpr DWORD screenvertexformat = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;

// A particle, drawn as a point sprite.
struct pointvertex {
  float x, y, z;
  D3DCOLOR colour;
};
constexpr DWORD pointvertexformat = D3DFVF_XYZ | D3DFVF_DIFFUSE;

// A colour with its alpha, each part from 0 to 1, as Direct3D's ARGB.
inline D3DCOLOR argbof(float alpha, const colour3& c) {
  auto part = [](float v) {
    return static_cast<DWORD>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  return part(alpha) << 24 | part(c.red) << 16 | part(c.green) << 8 | part(c.blue);
}

// A colour tinted by a scene's tint (alpha, red, green, blue).
inline colour3 tinted(const colour3& c, const float tint[4]) {
  return {c.red * tint[1], c.green * tint[2], c.blue * tint[3]};
}
