// A tiny Direct3D 9 device layer for a platform without Direct3D: a device whose SetTexture
// is recorded, and stand-in textures that the host knows by name.
#pragma once

#include "platform/api.h"

typedef long HRESULT;
#define D3D_OK 0L

// A texture handle. The host owns every texture; a plug-in only passes the pointer on.
struct QEM_API IDirect3DBaseTexture9 {
  virtual ~IDirect3DBaseTexture9();
};

struct QEM_API IDirect3DTexture9 : IDirect3DBaseTexture9 {};

// The rendering device. SetTexture binds a texture (or null) to a stage and is recorded;
// GetTexture reads a stage back.
struct QEM_API IDirect3DDevice9 {
  HRESULT SetTexture(unsigned long stage, IDirect3DBaseTexture9* texture);
  HRESULT GetTexture(unsigned long stage, IDirect3DBaseTexture9** texture);
  IDirect3DBaseTexture9* bound[8] = {};
};
