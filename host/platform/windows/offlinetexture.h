// A texture of no device: what the host registers while it has no real Direct3D device (no
// display). It stands for the texture in the host's records and in a device's stages; every
// call of its own fails with D3DERR_INVALIDCALL (or gives 0, or does nothing where it returns
// nothing). Reference counted as COM objects are: the last Release deletes it.
#pragma once

#include "platform/d3d9.h"

// The calls of IDirect3DTexture9 beyond IUnknown and GetType, in the interface's order.
#define QEM_TEXTURE_CALLS(X)                                                               \
  X(HRESULT, GetDevice, (IDirect3DDevice9 * *a), (a))                                      \
  X(HRESULT, SetPrivateData, (REFGUID a, const void* b, DWORD c, DWORD d), (a, b, c, d))   \
  X(HRESULT, GetPrivateData, (REFGUID a, void* b, DWORD* c), (a, b, c))                    \
  X(HRESULT, FreePrivateData, (REFGUID a), (a))                                            \
  X(DWORD, SetPriority, (DWORD a), (a))                                                    \
  X(DWORD, GetPriority, (), ())                                                            \
  X(void, PreLoad, (), ())                                                                 \
  X(DWORD, SetLOD, (DWORD a), (a))                                                         \
  X(DWORD, GetLOD, (), ())                                                                 \
  X(DWORD, GetLevelCount, (), ())                                                          \
  X(HRESULT, SetAutoGenFilterType, (D3DTEXTUREFILTERTYPE a), (a))                          \
  X(D3DTEXTUREFILTERTYPE, GetAutoGenFilterType, (), ())                                    \
  X(void, GenerateMipSubLevels, (), ())                                                    \
  X(HRESULT, GetLevelDesc, (UINT a, D3DSURFACE_DESC * b), (a, b))                          \
  X(HRESULT, GetSurfaceLevel, (UINT a, IDirect3DSurface9 * *b), (a, b))                    \
  X(HRESULT, LockRect, (UINT a, D3DLOCKED_RECT * b, const RECT* c, DWORD d), (a, b, c, d)) \
  X(HRESULT, UnlockRect, (UINT a), (a))                                                    \
  X(HRESULT, AddDirtyRect, (const RECT* a), (a))

class offlinetexture final : public IDirect3DTexture9 {
 public:
  offlinetexture();
  ~offlinetexture();
  offlinetexture(const offlinetexture&) = delete;
  offlinetexture& operator=(const offlinetexture&) = delete;
  // Whether texture is one of these (alive).
  static bool isone(const IDirect3DBaseTexture9* texture);

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
  ULONG STDMETHODCALLTYPE Release() override;
  D3DRESOURCETYPE STDMETHODCALLTYPE GetType() override;

#define QEM_REFUSE(result, name, parameters, arguments) \
  result STDMETHODCALLTYPE name parameters override;
  QEM_TEXTURE_CALLS(QEM_REFUSE)
#undef QEM_REFUSE

 private:
  ULONG references = 1;
};
