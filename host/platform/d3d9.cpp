/*
 * Binds textures to the device's stages and, while recording is on, emits one texture record for
 * each SetTexture call, carrying the stage number and the texture's label.
 */
#include "platform/d3d9.h"

#include "lumo/record.h"

// A null name becomes an empty label, so a record can still tell an unnamed texture (empty text)
// from no texture (null text).
IDirect3DBaseTexture9::IDirect3DBaseTexture9(const char* name) : label(name ? name : "") {}
IDirect3DBaseTexture9::~IDirect3DBaseTexture9() = default;

HRESULT IDirect3DDevice9::SetTexture(unsigned long stage, IDirect3DBaseTexture9* texture) {
  // A stage past the end of bound is not stored, yet it is still recorded below and the call still
  // returns D3D_OK.
  if (stage < sizeof bound / sizeof bound[0]) bound[stage] = texture;
  if (recording()) {
    record r{recordop::texture};
    r.x = static_cast<int>(stage);
    // The record borrows the label's characters rather than copying them, so the pointer holds
    // only while the texture lives and its label is unchanged.
    r.text = texture ? texture->label.c_str() : nullptr;
    emit(r);
  }
  return D3D_OK;
}
