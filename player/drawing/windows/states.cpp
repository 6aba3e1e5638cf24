/*
 * Sets up Direct3D 9's fixed-function pipeline, first for the whole frame and then for the kinds
 * of drawing in it. The device keeps a state until it is set again, so what one drawer changes is
 * still in force for the next. framestates leaves lighting, blending, depth writing, the world
 * transform and stage 0's operations alone; the smaller functions set those, and have to run
 * before a draw that depends on them.
 */
#include "player/drawing/windows/states.h"

#include <cstring>

#include "draw/looks.h"
#include "draw/projection.h"
#include "player/run/session.h"

namespace {

D3DMATRIX direct3d(const matrix& m) {
  D3DMATRIX d;
  // The matrix is copied as raw memory, so its elements must already be in Direct3D's order; the
  // assertion proves the size only.
  static_assert(sizeof d.m == sizeof m.m);
  std::memcpy(d.m, m.m, sizeof d.m);
  return d;
}

D3DCOLORVALUE colourvalue(const float c[3]) {
  return {c[0], c[1], c[2], 1.0f};
}

}  // namespace

void framestates(IDirect3DDevice9* device) {
  const D3DMATRIX identity = direct3d(matrix()), projection = direct3d(frameprojection());
  device->SetTransform(D3DTS_VIEW, &identity);
  device->SetTransform(D3DTS_PROJECTION, &projection);
  D3DVIEWPORT9 whole = {0, 0, framewidth, frameheight, 0.0f, 1.0f};
  device->SetViewport(&whole);

  const light& l = framelight();
  D3DLIGHT9 sun = {};
  sun.Type = D3DLIGHT_DIRECTIONAL;
  sun.Diffuse = colourvalue(l.colour);
  sun.Direction = {l.direction[0], l.direction[1], l.direction[2]};
  device->SetLight(0, &sun);
  device->LightEnable(0, TRUE);
  // The macro packs each part into 8 bits, so the ambient parts must stay within 0 to 1: 1.1 would
  // become 280, of which the low 8 bits keep 24.
  const DWORD ambient = D3DCOLOR_COLORVALUE(l.ambient[0], l.ambient[1], l.ambient[2], 1.0f);
  device->SetRenderState(D3DRS_AMBIENT, ambient);

  // The vertex colours are the material; a shape's own scale may stretch its normals.
  device->SetRenderState(D3DRS_COLORVERTEX, TRUE);
  device->SetRenderState(D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_COLOR1);
  device->SetRenderState(D3DRS_AMBIENTMATERIALSOURCE, D3DMCS_COLOR1);
  device->SetRenderState(D3DRS_EMISSIVEMATERIALSOURCE, D3DMCS_MATERIAL);
  device->SetRenderState(D3DRS_SPECULARENABLE, FALSE);
  device->SetRenderState(D3DRS_NORMALIZENORMALS, TRUE);
  // A mirrored frame turns a shape's triangles over: draw both sides.
  device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
  device->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
  // Scenes at the same place: the one drawn later shows.
  device->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESSEQUAL);
  device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
  device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
  device->SetRenderState(D3DRS_POINTSPRITEENABLE, FALSE);
  device->SetRenderState(D3DRS_FILLMODE, D3DFILL_SOLID);

  device->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
  device->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
  device->SetSamplerState(0, D3DSAMP_MIPFILTER, D3DTEXF_NONE);
  // A texture repeats beyond its edges, as the world's tiles do.
  device->SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
  device->SetSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_WRAP);
  device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
  device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
  device->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
  device->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
  device->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
  device->SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
}

void framedstates(IDirect3DDevice9* device, bool lit) {
  device->SetRenderState(D3DRS_LIGHTING, lit ? TRUE : FALSE);
  device->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
  device->SetRenderState(D3DRS_FILLMODE, D3DFILL_SOLID);
  device->SetRenderState(D3DRS_POINTSPRITEENABLE, FALSE);
}

void newlayer(IDirect3DDevice9* device) {
  // Only the depths are reset, to the farthest value, 1; the colours drawn so far stay.
  device->Clear(0, nullptr, D3DCLEAR_ZBUFFER, 0, 1.0f, 0);
}

void placeworld(IDirect3DDevice9* device, const matrix& frame) {
  const D3DMATRIX world = direct3d(frame);
  device->SetTransform(D3DTS_WORLD, &world);
}

void usetexture(IDirect3DDevice9* device, IDirect3DBaseTexture9* texture) {
  device->SetTexture(0, texture);
  // Without a texture, SELECTARG2 passes on argument 2, which framestates set to the vertex
  // colour. Alpha takes the same operation as colour, so a texture's alpha multiplies the vertex's
  // alpha too.
  const DWORD op = texture ? D3DTOP_MODULATE : D3DTOP_SELECTARG2;
  device->SetTextureStageState(0, D3DTSS_COLOROP, op);
  device->SetTextureStageState(0, D3DTSS_ALPHAOP, op);
}

void usetexture(IDirect3DDevice9* device, const std::optional<std::string>& name) {
  usetexture(device, name ? session::texture(*name) : nullptr);
}

void useblending(IDirect3DDevice9* device, bool translucent) {
  device->SetRenderState(D3DRS_ALPHABLENDENABLE, translucent ? TRUE : FALSE);
  // Only depth writing is switched here, not the depth test. An opaque thing drawn later and
  // farther away would paint over a translucent one, so the opaque things have to be drawn first.
  device->SetRenderState(D3DRS_ZWRITEENABLE, translucent ? FALSE : TRUE);
}

void screenstates(IDirect3DDevice9* device) {
  device->SetRenderState(D3DRS_LIGHTING, FALSE);
  device->SetRenderState(D3DRS_ZENABLE, D3DZB_FALSE);
  device->SetRenderState(D3DRS_FILLMODE, D3DFILL_SOLID);
  device->SetRenderState(D3DRS_POINTSPRITEENABLE, FALSE);
  // This turns depth writing off too, and framedstates does not turn it back on: a caller that
  // returns to things in a frame calls useblending again for them.
  useblending(device, true);
}
