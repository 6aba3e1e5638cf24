// One frame of the panorama field test in stage 5, the ramp, with both lines scrolling, on
// the full content host.
#include <cstring>

#include "panorama/panoramatest.h"
#include "support/contenthost.h"
#include "support/figures.h"

namespace {

constexpr int ramplayers = 6;  // particles/1 to particles/6, the first of panorama::enters

// A field test loaded with both speeds set, put in stage 5 and moved on to where the ramp
// has brought in every particle layer (more than 0.6 of its 150 units), so that each frame
// does the same work.
struct fieldhost {
  explicit fieldhost(benchmark::State& state) : host(state) {
    if (!host.ready()) return;
    scene = new panoramatest(nullptr);
    scene->iopt("speed:1", 2);
    scene->iopt("speed:2", 3);
    scene->_load();
    scene->selection = 5;
    scene->opt("update", "1");
    frame(*scene);
    host::clock(host::clock() + 100.0);
    frame(*scene);
  }
  contenthost host;
  panoramatest* scene = nullptr;
};

void fieldframe(benchmark::State& state) {
  fieldhost f(state);
  iterate(state, [&] { frame(*f.scene); });
}

// The host operations of that frame. _restore: the panorama's own, then a look-up and a show
// of each of the three slide sets. _render: the "update" read; the ramp's elapsed part, a
// look-up and a show of each of the six layers, the formatted background colour as option
// (written and read back) and shared text, the walking speed; the panorama's rendering; the
// title and the two lines, each an option read and a draw on its text scene; for each line
// the option reads of its shown and kept texts and one repeat drawn.
void fieldfloor(benchmark::State& state) {
  fieldhost f(state);
  panorama& s = *f.scene;
  const auto draw = [&](dxscene* (*textscene)(dxscene*), const char* option) {
    textscene(nullptr)->message(1024, 550, 0xffcde1e1u, s.opt(option, nullptr));
  };
  iterate(state, [&] {
    step();
    s.panorama::_restore();
    for (const fieldslides& set : panoramatwin.slides) s.lst(set.name, nullptr)->exclude(0);

    benchmark::DoNotOptimize(s.iopt("update", 0));
    const double part = s.fraction();
    for (int i = 0; i < ramplayers; ++i) s.lst(panorama::enters[i], nullptr)->exclude(0);
    s.opt("bgcolor", dxscene::fm("(%d,%d,%d)", static_cast<int>(part * 50), 0,
                                 static_cast<int>((1.1 - part) * 30)));
    dxscene::cm("bgcolor", s.opt("bgcolor", nullptr));
    dxscene::ds("walk:speed", static_cast<int>(part * 200 + 10));
    s.panorama::_render();
    draw(&dxscene::_small, "text:head");
    draw(&dxscene::_large, "text:scroll:1");
    draw(&dxscene::_plain, "text:scroll:2");
    for (const fieldtext& line : {scroll1text, scroll2text}) {
      benchmark::DoNotOptimize(std::strlen(s.opt(line.shown, nullptr)));
      draw(&dxscene::_large, line.kept);
    }
  });
}

const figures registered{
    {"floor/field-test frame", fieldfloor},
    {"field test/frame, stage 5",
     fieldframe,
     "floor/field-test frame",
     {.microseconds = 5, .allocationfree = true}},
};

}  // namespace
