// One frame of the sample dossier (_restore and _render) with the full content loaded, in the
// steady state after the start macro: every child hidden, the parts drawn.
#include <cmath>

#include "samplehost.h"
#include "support/figures.h"

namespace {

void sampleframe(benchmark::State& state) {
  samplehost s(state);
  iterate(state, [&] { frame(*s.sample); });
}

void recordedsampleframe(benchmark::State& state) {
  samplehost s(state);
  recordcounter counter;
  listen(&counter);
  iterate(state, [&] { frame(*s.sample); });
  state.counters["records"] =
      benchmark::Counter(static_cast<double>(counter.taken), benchmark::Counter::kAvgIterations);
}

// The host operations of that frame. _restore: the "alternate" and "start" reads. _render:
// the knot turned by the clock, render_begin, the texture bound, the base rendering of the
// scene's parts and children, the "message:off" read, the status line formatted and drawn,
// the "display:off" read, the caption displayed and render_end.
void framefloor(dossiersample& s) {
  step();
  benchmark::DoNotOptimize(dxscene::ds("alternate", -1));
  benchmark::DoNotOptimize(s.iopt("start", 0));
  const double t = dxscene::dxtime();
  s.parts[1]->rotation(static_cast<float>(std::sin(t)), static_cast<float>(std::sin(t)),
                       static_cast<float>(std::cos(t)), 1.0f);
  s.render_begin(s.device);
  s.device->SetTexture(0, s.texture);
  s.dxscene::_render();
  benchmark::DoNotOptimize(dxscene::ds("message:off", -1));
  s.message(100, 568, dxscene::argb(255, 255, 120, 120),
            dxscene::fm("%s [%d] (%c) ", dossierlabel, s.selection, s.mode));
  benchmark::DoNotOptimize(dxscene::ds("display:off", -1));
  s.display(s.caption);
  s.render_end(s.device);
}

void sampleframefloor(benchmark::State& state) {
  samplehost s(state);
  iterate(state, [&] { framefloor(*s.sample); });
}

void recordedsampleframefloor(benchmark::State& state) {
  samplehost s(state);
  recordcounter counter;
  listen(&counter);
  iterate(state, [&] { framefloor(*s.sample); });
  state.counters["records"] =
      benchmark::Counter(static_cast<double>(counter.taken), benchmark::Counter::kAvgIterations);
}

constexpr goal framegoal = {.microseconds = 5, .allocationfree = true};

const figures registered{
    {"floor/sample frame", sampleframefloor},
    {"sample/frame", sampleframe, "floor/sample frame", framegoal},
    {"floor/sample frame, recorded", recordedsampleframefloor},
    {"sample/frame, recorded",
     recordedsampleframe,
     "floor/sample frame, recorded",
     {.microseconds = 5}},
};

}  // namespace
