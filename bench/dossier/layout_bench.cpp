// One frame of the layout scene, in its four-panel layout, on the full content host.
#include "dossier/layout.h"
#include "support/contenthost.h"
#include "support/figures.h"

namespace {

// A layout scene past its first frame, which finds its texture.
struct layouthost {
  explicit layouthost(benchmark::State& state) : host(state) {
    if (!host.ready()) return;
    scene = new layoutscene(nullptr);
    scene->_load();
    frame(*scene);
  }
  contenthost host;
  layoutscene* scene = nullptr;
};

void layoutframe(benchmark::State& state) {
  layouthost l(state);
  iterate(state, [&] { frame(*l.scene); });
}

// The host operations of that frame: the texture option read, the layout number and its
// list of panel keys; for each panel its look-up, its two placement options (formatted
// names, read as vectors) and its effect option; the base rendering with the texture,
// bracketed by render_begin and render_end.
void layoutfloor(benchmark::State& state) {
  layouthost l(state);
  dxscene& s = *l.scene;
  iterate(state, [&] {
    step();
    s.dxscene::_restore();
    benchmark::DoNotOptimize(s.opt("tx", nullptr));
    const int n = s.iopt("layout", 0);
    auto* keys = static_cast<const char* const*>(s.popt(dxscene::fm("layout(%d)", n), nullptr));
    for (int p = 0; p < n && keys[p]; ++p) {
      dxscene* panel = s.lst(keys[p], nullptr);
      float x, y, z;
      s.f3val(dxscene::fm("scale(%s)", keys[p]), x, y, z);
      panel->scale(x, y, z);
      s.f3val(dxscene::fm("translation(%s)", keys[p]), x, y, z);
      panel->translation(x, y, z);
      benchmark::DoNotOptimize(s.opt(dxscene::fm("fx(%s)", keys[p]), nullptr));
    }
    s.render_begin(s.device);
    s.render(s.device, s.texture);
    s.render_end(s.device);
  });
}

const figures registered{
    {"floor/layout frame", layoutfloor},
    {"layout/frame",
     layoutframe,
     "floor/layout frame",
     {.microseconds = 5, .allocationfree = true}},
};

}  // namespace
