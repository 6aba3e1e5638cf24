// One frame of the sample dossier (_restore and _render) with the full content loaded, in the
// steady state after the start macro: every child hidden, the parts drawn.
#include <cmath>
#include <cstdio>
#include <vector>

#include "samplehost.h"
#include "support/figures.h"
#include "support/minimalgraph.h"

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

// The least that frame needs done, without the host: the clock moved on by a step, the walk
// over a plain graph of the sample's shape (minimalgraph.h) and the status line formatted by
// the C library, as the plug-in's fm formats it.
class minimalframe {
 public:
  explicit minimalframe(dossiersample& s) : graph(s), selection(s.selection), mode(s.mode) {}
  void operator()() {
    clock += 1.0 / 60.0;
    benchmark::DoNotOptimize(clock);
    benchmark::DoNotOptimize(graph.walk());
    std::snprintf(line, sizeof line, "%s [%d] (%c) ", dossierlabel, selection, mode);
    benchmark::DoNotOptimize(line);
  }

 private:
  minimalgraph graph;
  double clock = 0.0;
  int selection;
  char mode;
  char line[dxscene::fmlength];
};

void minimalsampleframe(benchmark::State& state) {
  samplehost s(state);
  if (!s.sample) return;
  minimalframe minimal(*s.sample);
  iterate(state, minimal);
}

// The same, and the records of one of the sample's frames, made beforehand, handed to the same
// listener as the recorded frame's.
void minimalrecordedsampleframe(benchmark::State& state) {
  samplehost s(state);
  if (!s.sample) return;
  minimalframe minimal(*s.sample);
  recordkeeper keeper;
  listen(&keeper);
  frame(*s.sample);
  listen(nullptr);
  std::vector<record> records;
  for (const keptrecord& r : keeper.kept) records.push_back(view(r));
  recordcounter counter;
  listener* to = &counter;
  benchmark::DoNotOptimize(to);
  iterate(state, [&] {
    minimal();
    for (const record& r : records) to->take(r);
  });
  state.counters["records"] =
      benchmark::Counter(static_cast<double>(counter.taken), benchmark::Counter::kAvgIterations);
}

constexpr goal framegoal = {.microseconds = 5, .minimalratio = 3, .allocationfree = true};

const figures registered{
    {"minimal/sample frame", minimalsampleframe},
    {"floor/sample frame", sampleframefloor},
    {"sample/frame", sampleframe, "floor/sample frame", framegoal, "minimal/sample frame"},
    {"minimal/sample frame, recorded", minimalrecordedsampleframe},
    {"floor/sample frame, recorded", recordedsampleframefloor},
    {"sample/frame, recorded",
     recordedsampleframe,
     "floor/sample frame, recorded",
     {.microseconds = 5, .minimalratio = 4},
     "minimal/sample frame, recorded"},
};

}  // namespace
