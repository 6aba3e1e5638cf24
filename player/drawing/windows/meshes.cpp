/*
 * Builds a mesh's coloured vertices in memory and draws them with one indexed call. draw looks the
 * shape up by name, morphs and then distorts a copy of it when asked, and passes the result to
 * drawshape, which sets the material and states and submits it.
 */
#include "player/drawing/windows/meshes.h"

#include "player/drawing/windows/states.h"

namespace {

void drawshape(IDirect3DDevice9* device, const dressing& d, const shape& drawn,
               std::vector<scenevertex>& vertices) {
  if (drawn.vertices.empty() || drawn.indices.empty()) return;
  const look& l = *d.style;
  vertices.clear();
  for (const vertex& v : drawn.vertices)
    vertices.push_back({v.position[0], v.position[1], v.position[2], v.normal[0], v.normal[1],
                        v.normal[2], colourat(d, v.position, v.normal), v.uv[0], v.uv[1]});
  D3DMATERIAL9 material = {};
  material.Diffuse = material.Ambient = {1, 1, 1, 1};
  // The tint starts with alpha, so its colours sit one place further on than the glow's: a red
  // glow of 0.5 under a red tint of 0.4 gives 0.2.
  material.Emissive = {l.glow[0] * d.tint[1], l.glow[1] * d.tint[2], l.glow[2] * d.tint[3], 0};
  device->SetMaterial(&material);
  framedstates(device, true);
  device->SetRenderState(D3DRS_FILLMODE, l.wireframe ? D3DFILL_WIREFRAME : D3DFILL_SOLID);
  useblending(device, d.tint[0] < 1.0f);
  usetexture(device, d.texture);
  placeworld(device, d.frame);
  device->SetFVF(scenevertexformat);
  device->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, static_cast<UINT>(vertices.size()),
                                 static_cast<UINT>(drawn.indices.size() / 3), drawn.indices.data(),
                                 D3DFMT_INDEX16, vertices.data(), sizeof(scenevertex));
  // Put back to solid, as the panel drawer does not set the fill mode and would draw edges after a
  // wireframe mesh.
  device->SetRenderState(D3DRS_FILLMODE, D3DFILL_SOLID);
}

}  // namespace

void meshdrawer::draw(IDirect3DDevice9* device, const dressing& d, std::string_view mesh,
                      const meshmotion& motion) {
  const shape& made = shapeof(mesh);
  // The shape as made is drawn without a copy when nothing moves it.
  if (!d.style->morph && !motion.distort) return drawshape(device, d, made, vertices);
  shape moved = d.style->morph ? morphed(made, morphamount(motion.effectfactor)) : made;
  if (motion.distort) moved = distorted(moved, motion.clock);
  drawshape(device, d, moved, vertices);
}
