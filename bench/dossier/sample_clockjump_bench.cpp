// A sample-dossier frame as the player runs it with the simulation (the clock moves on by a
// 60 Hz step, the simulation runs up to it, then _restore and _render), right after the clock
// was set 1e9 s ahead (a script's "clock 1e9"). The scenes' flip timers then wait far behind
// the clock; each fires once, from the clock, instead of replaying the jump.
#include "lumo/simulation.h"
#include "samplehost.h"
#include "support/figures.h"

namespace {

// Returns the number of events fired.
int simulatedframe(dxscene& scene) {
  step();
  int fired = host::run();
  scene._restore();
  scene._render();
  return fired;
}

// The events fired in the iterations, per iteration, as the counter "fired".
template <class work>
void countfirings(benchmark::State& state, work&& once) {
  long long fired = 0;
  iterate(state, [&] { fired += once(); });
  state.counters["fired"] =
      benchmark::Counter(static_cast<double>(fired), benchmark::Counter::kAvgIterations);
}

void frameafterjump(benchmark::State& state) {
  samplehost s(state);
  state.counters["waiting"] = static_cast<double>(dvscene::hostsimulation().size());
  countfirings(state, [&] {
    host::clock(host::clock() + 1e9);
    return simulatedframe(*s.sample);
  });
}

// The same frame without the jump, at a clock as far ahead: past 2^27 s the sample's sine and
// cosine of the clock take the C library's slow range reduction, which the jump's frame pays
// too and which is not the jump's cost.
void simulatedframefloor(benchmark::State& state) {
  samplehost s(state);
  host::clock(host::clock() + 1e9);
  host::run();
  countfirings(state, [&] { return simulatedframe(*s.sample); });
}

const figures registered{
    {"floor/sample frame with the simulation", simulatedframefloor},
    {"sample/frame after clock 1e9",
     frameafterjump,
     "floor/sample frame with the simulation",
     {.floorratio = 2}},
};

}  // namespace
