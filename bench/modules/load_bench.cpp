// Loading the built plug-in modules into a fresh host with dlopen. A module's entry runs once
// per load of the module, so one iteration is a whole load: open the modules, run their
// entries (and the sample dossier's _load), then reset the host and close the modules again.
// The declaration of the host content before each load is not timed; the reset, which
// deletes every scene (the content's too), is.
#include <dlfcn.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "support/contenthost.h"
#include "support/figures.h"
#include "support/quietstream.h"

namespace {

struct plugin {
  const char* file;
  const char* entry;
};
constexpr plugin dossierplugin = {"qem-dossier", "load_dossier"};
constexpr plugin panoramaplugin = {"qem-panorama", "load_panorama"};

// What one load does after opening the modules.
enum class loadwork { none, entries, entriesandsample };

void* openmodule(const plugin& p) {
  return dlopen((std::string(QEM_PLUGIN_DIR) + "/" + p.file + ".so").c_str(),
                RTLD_NOW | RTLD_LOCAL);
}

int enter(void* module, const plugin& p) {
  auto* call = reinterpret_cast<int (*)()>(dlsym(module, p.entry));
  return call ? call() : 0;
}

void loads(benchmark::State& state, std::initializer_list<plugin> plugins, loadwork work) {
  quietstream quiet(2);
  uint64_t made = 0;
  std::vector<void*> opened;
  for (auto _ : state) {
    state.PauseTiming();
    const bool declared = declarecontent(state);
    state.ResumeTiming();
    if (!declared) break;
    const uint64_t before = allocations();
    for (const plugin& p : plugins) opened.push_back(openmodule(p));
    for (size_t i = 0; i < plugins.size(); ++i) {
      if (!opened[i]) {
        state.SkipWithError(dlerror());
        break;
      }
      if (work != loadwork::none && enter(opened[i], plugins.begin()[i]) != 1)
        state.SkipWithError("an entry did not return 1");
    }
    if (work == loadwork::entriesandsample) {
      if (dxscene* sample = dxscene::scr("dossier/sample", nullptr))
        sample->_load();
      else
        state.SkipWithError("no dossier/sample after the entries");
    }
    host::reset();
    for (void* module : opened)
      if (module) dlclose(module);
    opened.clear();
    made += allocations() - before;
  }
  reportallocations(state, made);
}

void openclosedossier(benchmark::State& state) {
  loads(state, {dossierplugin}, loadwork::none);
}
void loaddossier(benchmark::State& state) {
  loads(state, {dossierplugin}, loadwork::entries);
}
void openclosepanorama(benchmark::State& state) {
  loads(state, {panoramaplugin}, loadwork::none);
}
void loadpanorama(benchmark::State& state) {
  loads(state, {panoramaplugin}, loadwork::entries);
}
void opencloseboth(benchmark::State& state) {
  loads(state, {dossierplugin, panoramaplugin}, loadwork::none);
}
void loadbothandsample(benchmark::State& state) {
  loads(state, {dossierplugin, panoramaplugin}, loadwork::entriesandsample);
}

// Each floor opens and closes the same modules and resets the host without running anything
// of the plug-ins but their load notifications.
const figures registered{
    {"floor/open, reset, close qem-dossier", openclosedossier},
    {"load/load_dossier", loaddossier, "floor/open, reset, close qem-dossier"},
    {"floor/open, reset, close qem-panorama", openclosepanorama},
    {"load/load_panorama", loadpanorama, "floor/open, reset, close qem-panorama"},
    {"floor/open, reset, close both", opencloseboth},
    {"load/both entries and sample _load",
     loadbothandsample,
     "floor/open, reset, close both",
     {.microseconds = 2000}},
};

}  // namespace
