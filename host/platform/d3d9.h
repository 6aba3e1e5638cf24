// A tiny Direct3D 9 device layer: a device whose SetTexture is recorded, and textures that
// are known by name.
#pragma once

#include <string>

#include "platform/api.h"

typedef long HRESULT;
#define D3D_OK 0L

// A texture handle. The host owns every texture; a plug-in only passes the pointer on.
struct QEM_API IDirect3DBaseTexture9 {
  explicit IDirect3DBaseTexture9(const char* label);
  virtual ~IDirect3DBaseTexture9();
  std::string label;  // the name the texture was registered under
};

struct QEM_API IDirect3DTexture9 : IDirect3DBaseTexture9 {
  using IDirect3DBaseTexture9::IDirect3DBaseTexture9;
};

// The rendering device. SetTexture binds a texture (or null) to a stage and is recorded.
struct QEM_API IDirect3DDevice9 {
  HRESULT SetTexture(unsigned long stage, IDirect3DBaseTexture9* texture);
  IDirect3DBaseTexture9* bound[8] = {};
};
