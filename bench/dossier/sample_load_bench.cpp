// The sample dossier's _load on the full content host, alone: the host's content and the
// sample's construction before it are not timed.
#include <string>
#include <utility>
#include <vector>

#include "samplehost.h"
#include "support/figures.h"

namespace {

void sampleload(benchmark::State& state) {
  contenthost host(state);
  uint64_t made = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const bool declared = declarecontent(state);
    dossiersample* sample = declared ? newsample() : nullptr;
    state.ResumeTiming();
    if (!sample) break;
    const uint64_t before = allocations();
    sample->_load();
    made += allocations() - before;
  }
  reportallocations(state, made);
}

// The host's own part of that loading: the children that the sample's _load leaves, entered
// into a fresh scene with lst and loaded with init. What the sample makes (a mesh, five
// shaders, a copy of "scene/3", twelve text instances and a layout scene) is not in it.
void sampleloadfloor(benchmark::State& state) {
  contenthost host(state);
  uint64_t made = 0;
  std::vector<std::pair<std::string, dxscene*>> children;
  for (auto _ : state) {
    state.PauseTiming();
    const bool declared = declarecontent(state);
    if (declared) {
      dossiersample* loaded = newsample();
      loaded->_load();
      children.clear();
      for (size_t i = 0; i < loaded->children.size(); ++i)
        children.emplace_back(loaded->children.at(i).key.str(), loaded->children.valueat(i));
    }
    state.ResumeTiming();
    if (!declared) break;
    const uint64_t before = allocations();
    auto* fresh = new dxscene();
    for (const auto& [key, child] : children) fresh->lst(key.c_str(), child);
    fresh->init(fresh->device);
    made += allocations() - before;
  }
  reportallocations(state, made);
}

const figures registered{
    {"floor/sample _load: enter and init", sampleloadfloor},
    {"sample/_load", sampleload, "floor/sample _load: enter and init"},
};

}  // namespace
