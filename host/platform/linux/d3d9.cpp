// The recording device and the stand-in textures.
#include "platform/d3d9.h"

#include "platform/device.h"

IDirect3DBaseTexture9::~IDirect3DBaseTexture9() = default;

namespace {

constexpr unsigned long stages = sizeof(IDirect3DDevice9::bound) / sizeof(IDirect3DBaseTexture9*);

IDirect3DDevice9 thedevice;

}  // namespace

HRESULT IDirect3DDevice9::SetTexture(unsigned long stage, IDirect3DBaseTexture9* texture) {
  if (stage < stages) bound[stage] = texture;
  recordbinding(stage, texture);
  return D3D_OK;
}

HRESULT IDirect3DDevice9::GetTexture(unsigned long stage, IDirect3DBaseTexture9** texture) {
  if (texture) *texture = stage < stages ? bound[stage] : nullptr;
  return D3D_OK;
}

IDirect3DDevice9* hostdevice() {
  return &thedevice;
}

// The recording device is this platform's whole device.
const char* opendevice() {
  return nullptr;
}

IDirect3DTexture9* maketexture(const char*) {
  return new IDirect3DTexture9();
}

// Textures have no pixels here: a picture's texture is the stand-in that texture(name) makes.
IDirect3DTexture9* makepicturetexture(const char*, const char*& why) {
  why = nullptr;
  return nullptr;
}

// Nothing draws here: the recording device is not a real one.
IDirect3DDevice9* realdevice() {
  return nullptr;
}

bool resetrealdevice() {
  return false;
}

void releasetexture(IDirect3DTexture9* texture) {
  delete texture;
}

void unbindtextures() {
  thedevice = IDirect3DDevice9();
}
