/*
 * Answers the texture stage calls in two ways. With a real device they are forwarded, and without
 * one the stages array acts as the device's bindings, holding one reference for each non-null
 * entry.
 */
#include "platform/windows/recordingdevice.h"

#include "platform/device.h"
#include "platform/windows/offlinetexture.h"

HRESULT STDMETHODCALLTYPE recordingdevice::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  if (iid == __uuidof(IUnknown) || iid == __uuidof(IDirect3DDevice9)) {
    *object = static_cast<IDirect3DDevice9*>(this);
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

HRESULT STDMETHODCALLTYPE recordingdevice::SetTexture(DWORD stage, IDirect3DBaseTexture9* texture) {
  recordbinding(stage, texture);
  // A texture made while there was no device is none of the real device's: it binds nothing
  // there.
  if (device) return device->SetTexture(stage, offlinetexture::isone(texture) ? nullptr : texture);
  if (stage >= stagecount) return D3DERR_INVALIDCALL;
  // Taken before the old texture's release: when the same texture is bound again and the stage
  // holds its last reference, the count goes 1, 2, 1 rather than reaching 0 and deleting it.
  if (texture) texture->AddRef();
  if (stages[stage]) stages[stage]->Release();
  stages[stage] = texture;
  return D3D_OK;
}

HRESULT STDMETHODCALLTYPE recordingdevice::GetTexture(DWORD stage,
                                                      IDirect3DBaseTexture9** texture) {
  if (device) return device->GetTexture(stage, texture);
  if (!texture) return D3DERR_INVALIDCALL;
  *texture = stage < stagecount ? stages[stage] : nullptr;
  if (!*texture) return stage < stagecount ? D3D_OK : D3DERR_INVALIDCALL;
  (*texture)->AddRef();
  return D3D_OK;
}

void recordingdevice::unbindall() {
  for (DWORD stage = 0; stage < stagecount; ++stage) {
    if (device) device->SetTexture(stage, nullptr);
    // Done with a real device too, since stages may still hold references from before attach,
    // which SetTexture no longer touches then.
    if (stages[stage]) stages[stage]->Release();
    stages[stage] = nullptr;
  }
}
