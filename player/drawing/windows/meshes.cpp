#include "player/drawing/windows/meshes.h"

#include "draw/shapes.h"
#include "player/drawing/windows/states.h"
#include "player/pictures/placing.h"

void meshdrawer::draw(IDirect3DDevice9* device, const drawnscene& s) {
  const look& l = lookfor(s);
  const shape& made = shapeof(s.drawn.mesh.str());
  shape moved;
  if (l.morph) moved = morphed(made, morphamount(s.stands.effectfactor));
  const shape& drawn = l.morph ? moved : made;
  if (drawn.vertices.empty() || drawn.indices.empty()) return;

  const float* tint = s.stands.tint;
  vertices.clear();
  for (const vertex& v : drawn.vertices) {
    const colour3 c = tinted(paintedcolour(l, v.position, v.normal, s.label()), tint);
    vertices.push_back({v.position[0], v.position[1], v.position[2], v.normal[0], v.normal[1],
                        v.normal[2], argbof(tint[0], c), v.uv[0], v.uv[1]});
  }
  D3DMATERIAL9 material = {};
  material.Diffuse = material.Ambient = {1, 1, 1, 1};
  material.Emissive = {l.glow[0] * tint[1], l.glow[1] * tint[2], l.glow[2] * tint[3], 0};
  device->SetMaterial(&material);
  device->SetRenderState(D3DRS_LIGHTING, TRUE);
  device->SetRenderState(D3DRS_FILLMODE, l.wireframe ? D3DFILL_WIREFRAME : D3DFILL_SOLID);
  useblending(device, tint[0] < 1.0f);
  usetexture(device, s.stands.texture);
  placeworld(device, s.stands.frame);
  device->SetFVF(scenevertexformat);
  device->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, static_cast<UINT>(vertices.size()),
                                 static_cast<UINT>(drawn.indices.size() / 3), drawn.indices.data(),
                                 D3DFMT_INDEX16, vertices.data(), sizeof(scenevertex));
  device->SetRenderState(D3DRS_FILLMODE, D3DFILL_SOLID);
}
