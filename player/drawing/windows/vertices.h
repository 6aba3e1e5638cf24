// The vertices the frame is drawn with, and their fixed-function formats.
#pragma once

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
