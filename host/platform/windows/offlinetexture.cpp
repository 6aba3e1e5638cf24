/*
 * Tracks living offline textures by address: the constructor enters each object in a process-wide
 * set, the destructor takes it out, and isone looks a pointer up there.
 */
#include "platform/windows/offlinetexture.h"

#include <unordered_set>

#include "platform/windows/recordingdevice.h"

namespace {

// Allocated on first use and never deleted, so a texture released while the process exits still
// finds the set.
std::unordered_set<const IDirect3DBaseTexture9*>& alive() {
  static auto* textures = new std::unordered_set<const IDirect3DBaseTexture9*>;
  return *textures;
}

}  // namespace

offlinetexture::offlinetexture() {
  alive().insert(this);
}

offlinetexture::~offlinetexture() {
  alive().erase(this);
}

// Compares addresses without dereferencing texture, so a real device's texture can be asked about
// too.
bool offlinetexture::isone(const IDirect3DBaseTexture9* texture) {
  return texture && alive().count(texture) != 0;
}

HRESULT STDMETHODCALLTYPE offlinetexture::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  if (iid == __uuidof(IUnknown) || iid == __uuidof(IDirect3DResource9) ||
      iid == __uuidof(IDirect3DBaseTexture9) || iid == __uuidof(IDirect3DTexture9)) {
    *object = static_cast<IDirect3DTexture9*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE offlinetexture::Release() {
  // left is a local copy because references is gone once the object is deleted.
  ULONG left = --references;
  if (left == 0) delete this;
  return left;
}

namespace {

template <class... unused>
void ignore(const unused&...) {}

}  // namespace

D3DRESOURCETYPE STDMETHODCALLTYPE offlinetexture::GetType() {
  return D3DRTYPE_TEXTURE;
}

#define QEM_REFUSE(result, name, parameters, arguments)      \
  result STDMETHODCALLTYPE offlinetexture::name parameters { \
    ignore arguments;                                        \
    return recordingdevice::refused<result>();               \
  }
QEM_TEXTURE_CALLS(QEM_REFUSE)
#undef QEM_REFUSE
