// Loading and drawing the scene graph: a scene's parts (where their switch is on) and its
// children, each through its own virtual operation, each scene at most once per pass; a frame
// leaves out the scenes that are excluded or hidden (leftout), part or child alike.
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
    if (scene.parts[i] && (!drawing || (scene.switches[i] && !scene.parts[i]->leftout())))
      each(scene.parts[i]);
  for (size_t i = 0; i < scene.children.size(); ++i) {
    dxscene* child = scene.children.valueat(i);
    if (child && (!drawing || !child->leftout())) each(child);
  }
}

// The draw record of a scene.
drawof<const char*> drawrecord(dxscene& s, int depth) {
  const char* fx = s.options.text(fxname);
  const scenekind kind = s.drawnas();
  const char* shape = kind == scenekind::mesh ? static_cast<mesh&>(s).shapename() : nullptr;
  const content* c = kind == scenekind::content ? &static_cast<content&>(s) : nullptr;
  return {s.label(),
          fx ? fx : s.options.text(effectname),
          s.options.text(txname),
          {s.place[0], s.place[1], s.place[2]},
          {s.size[0], s.size[1], s.size[2]},
          {s.turn[0], s.turn[1], s.turn[2], s.turn[3]},
          depth,
          kind,
          shape,
          s.options.text(srcname),
          s.factor,
          s.alpha,
          s.red,
          s.green,
          s.blue,
          s.slide,
          s.options.number(distortname) != 0,
          s.dxscene::fraction(),
          c ? c->face : contentface::card,
          c && !c->lines.empty() ? c->lines.c_str() : nullptr,
          c && !c->picture.empty() ? c->picture.c_str() : nullptr,
          c ? static_cast<int>(c->slidepictures.size()) : 0};
}

}  // namespace

bool dxscene::hidden() {
  if (hostkind == scenekind::content && static_cast<content*>(this)->face == contentface::slides)
    return false;
  return options.number(hidename) != 0;
}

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
  if (recording()) emit(drawrecord(*this, h.drawdepth - 1));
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
