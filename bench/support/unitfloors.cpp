// The single host operations that the plug-ins' frames and events are made of, each measured
// alone on a scene of the full content host. Every program runs them, beside its figures.
#include "support/contenthost.h"
#include "support/figures.h"

namespace {

// A plain scene with an option, an alias and every registered scene as a keyed child.
struct unitscene {
  explicit unitscene(benchmark::State& state) : host(state) {
    // Without a ready host, scene stays null. iterate returns before calling its work when the
    // state holds an error, so the null is not dereferenced in that case.
    if (!host.ready()) return;
    scene = new dxscene();
    scene->opt("exec", "0");
    scene->eq("x:w", "water");
    // A declaration without a prototype is passed over, since lst with a null scene is a look-up
    // and would store nothing.
    for (const dvscene::declaration& d : dvscene::declarations())
      if (d.prototype) scene->lst(d.name.c_str(), static_cast<dxscene*>(d.prototype));
  }
  // Declared ahead of scene so that the host is constructed before the constructor body makes any
  // scene on it.
  contenthost host;
  dxscene* scene = nullptr;
};

// A null second argument makes opt a read; the constructor's "0" is what it finds.
void optread(benchmark::State& state) {
  unitscene u(state);
  iterate(state, [&] { benchmark::DoNotOptimize(u.scene->opt("exec", nullptr)); });
}

void ioptread(benchmark::State& state) {
  unitscene u(state);
  iterate(state, [&] { benchmark::DoNotOptimize(u.scene->iopt("exec", 0)); });
}

void dsread(benchmark::State& state) {
  unitscene u(state);
  // Stores a value first, so that the timed call reads an entry that exists.
  dxscene::ds("alternate", 0);
  iterate(state, [&] { benchmark::DoNotOptimize(dxscene::ds("alternate", -1)); });
}

// Writes the same value each time. The untimed first run in iterate makes the entry, so the timed
// runs measure a rewrite and not an insertion.
void dswrite(benchmark::State& state) {
  unitscene u(state);
  iterate(state, [&] { benchmark::DoNotOptimize(dxscene::ds("flip", 1)); });
}

void cmwrite(benchmark::State& state) {
  unitscene u(state);
  iterate(state, [&] { benchmark::DoNotOptimize(dxscene::cm("meta:m", "-")); });
}

void fm(benchmark::State& state) {
  unitscene u(state);
  iterate(state, [&] { benchmark::DoNotOptimize(dxscene::fm("%c", 'x')); });
}

void message(benchmark::State& state) {
  unitscene u(state);
  dxscene* small = dxscene::_small(nullptr);
  iterate(state, [&] { small->message(100, 568, 0xffff7878u, "dossier [0] (n) "); });
}

// The same draw as in message, but with a listener attached before iterate, so the untimed run is
// recorded too. The difference between the two figures is the price of recording.
void recordedmessage(benchmark::State& state) {
  unitscene u(state);
  recordcounter counter;
  listen(&counter);
  dxscene* small = dxscene::_small(nullptr);
  iterate(state, [&] { small->message(100, 568, 0xffff7878u, "dossier [0] (n) "); });
  benchmark::DoNotOptimize(counter.taken);
}

// Searches the scene's own keyed children, which the constructor filled from the declarations;
// sclookup asks for the same name through sc.
void lstlookup(benchmark::State& state) {
  unitscene u(state);
  iterate(state, [&] { benchmark::DoNotOptimize(u.scene->lst("qem/water", nullptr)); });
}

void eqread(benchmark::State& state) {
  unitscene u(state);
  iterate(state, [&] { benchmark::DoNotOptimize(u.scene->eq("x:w", nullptr)); });
}

void sclookup(benchmark::State& state) {
  unitscene u(state);
  iterate(state, [&] { benchmark::DoNotOptimize(u.scene->sc("qem/water", nullptr)); });
}

// Built during static initialisation, so the figures are registered before main runs. These rows
// are floors themselves, hence no floor and no goal.
const figures registered{
    {"floor/one option read", optread},
    {"floor/one integer option read", ioptread},
    {"floor/one shared integer read", dsread},
    {"floor/one shared integer write", dswrite},
    {"floor/one shared text write", cmwrite},
    {"floor/one fm of one character", fm},
    {"floor/one text draw, no listener", message},
    {"floor/one text draw, recorded", recordedmessage},
    {"floor/one child look-up", lstlookup},
    {"floor/one alias read", eqread},
    {"floor/one registry look-up (sc)", sclookup},
};

}  // namespace
