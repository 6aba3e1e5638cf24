// Loading and drawing the scene graph: a scene's parts (where their switch is on) and its
// children (where not excluded), each through its own virtual operation, each scene at most
// once per pass.
#include "lumo/record.h"
#include "qem/hoststate.h"
#include "qem/scenes.h"

namespace {

// Counts a nested pass in and out, and starts a new pass when entered from outside.
struct passguard {
  int& depth;
  passguard(int& d, unsigned long& pass, unsigned long& mark) : depth(d) {
    if (depth++ == 0) mark = ++pass;
  }
  ~passguard() { --depth; }
};

template <class visit>
void eachpartandchild(dxscene& scene, bool drawing, visit&& each) {
  for (int i = 0; i < 12; ++i)
    if (scene.parts[i] && (!drawing || scene.switches[i])) each(scene.parts[i]);
  for (size_t i = 0; i < scene.children.size(); ++i) {
    dxscene* child = scene.children.valueat(i);
    if (child && (!drawing || !child->exclude())) each(child);
  }
}

// What the host draws the scene as; a mesh's name goes to name.
scenekind kindof(dxscene& scene, const char*& name) {
  if (auto* m = dynamic_cast<mesh*>(&scene)) {
    name = m->shapename();
    return scenekind::mesh;
  }
  if (dynamic_cast<shader*>(&scene)) return scenekind::shader;
  if (dynamic_cast<content*>(&scene)) return scenekind::content;
  if (dynamic_cast<image*>(&scene)) return scenekind::image;
  return scenekind::other;
}

}  // namespace

int dxscene::init(IDirect3DDevice9*) {
  hoststate& h = thehost();
  passguard guard(h.loaddepth, h.loadpass, loadedpass);
  eachpartandchild(*this, false, [&](dxscene* s) {
    if (s->loadedpass == h.loadpass) return;
    s->loadedpass = h.loadpass;
    s->_load();
  });
  return 0;
}

int dxscene::_render() {
  hoststate& h = thehost();
  passguard guard(h.drawdepth, h.drawpass, drawnpass);
  if (recording()) {
    const char* fx = opt("fx", nullptr);
    const char* mesh = nullptr;
    const scenekind kind = kindof(*this, mesh);
    emit(drawof<const char*>{label(),
                             fx ? fx : opt("effect", nullptr),
                             opt("tx", nullptr),
                             {place[0], place[1], place[2]},
                             {size[0], size[1], size[2]},
                             {turn[0], turn[1], turn[2], turn[3]},
                             h.drawdepth - 1,
                             kind,
                             mesh,
                             opt("src", nullptr),
                             factor,
                             alpha,
                             red,
                             green,
                             blue,
                             slide});
  }
  eachpartandchild(*this, true, [&](dxscene* s) {
    if (s->drawnpass == h.drawpass) return;
    s->drawnpass = h.drawpass;
    s->_render();
  });
  return 0;
}

int dxscene::render(IDirect3DDevice9* on, IDirect3DTexture9* with) {
  if (on) on->SetTexture(0, with);
  return dxscene::_render();
}

int dxscene::render_begin(IDirect3DDevice9*) {
  if (recording()) emit(beginof<const char*>{label()});
  return 0;
}

int dxscene::render_end(IDirect3DDevice9*) {
  if (recording()) emit(endof<const char*>{label()});
  return 0;
}
