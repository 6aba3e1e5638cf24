// The soak run: a long presentation on the full host with both plug-ins loaded as modules.
// The sample dossier is the main scene and gets random typing between its frames; the
// panorama field test runs beside it through all six stages, its command strings reaching
// the sample. The resident memory after the first thousand frames must not grow by the end.
//
//   qem-soak [FRAMES [SEED]]    (defaults: 1000000 frames, seed 1)
//
// Prints the frames, the events and the resident memory at the start and at the end; exits
// non-zero when the memory grew or the run could not start.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include "player/run/modules.h"
#include "player/script/catalog.h"
#include "qem/host.h"

namespace {

constexpr long warmup = 1000;        // frames before the first reading
constexpr long stagelength = 20000;  // frames of each field-test stage
constexpr double step = 1.0 / 60.0;  // host clock step of one frame

// The field test's stage that starts on frame n, or -1. The warm-up takes each of the six
// stages in turn for a sixth of it, so that every stage has been set up once before the first
// reading; afterwards each stage lasts stagelength frames.
int stagefrom(long n) {
  constexpr long warmupstage = warmup / 6;
  const long into = n <= warmup ? n - 1 : n - warmup - 1;
  const long length = n <= warmup ? warmupstage : stagelength;
  if (into % length != 0 || (n <= warmup && into / length >= 6)) return -1;
  return static_cast<int>(into / length % 6);
}

// The resident memory of the process, in kibibytes: all of it, and the part that is not
// shared with files (the heap, the stacks and the data; code pages that are first run late
// in the run count as shared).
struct resident {
  long all = 0;
  long own = 0;
};

resident residentkib() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, all = 0, shared = 0;
  statm >> pages >> all >> shared;
  const long kib = sysconf(_SC_PAGESIZE) / 1024;
  return {all * kib, (all - shared) * kib};
}

// What an operator's keyboard produces: keys, the named keys, arrows, stop and Control.
class typist {
 public:
  explicit typist(unsigned seed) : random(seed) {}

  // Sends one event to scene; returns the number of events sent (Control counts as none).
  int type(dxscene& scene) {
    static const char* const named[] = {"space", "back", "return", "tab"};
    static const char* const arrows[] = {"up", "down", "left", "right"};
    switch (pick(8)) {
      case 0:
        scene.handle("key", named[pick(4)]);
        return 1;
      case 1:
        scene.handle("arrow", arrows[pick(4)]);
        return 1;
      case 2:
        scene.handle("stop", "");
        return 1;
      case 3:
        scene.handle("shift", arrows[pick(4)]);
        return 1;
      case 4:
        dxscene::_ctrl(pick(4) == 0);
        return 0;
      default: {
        const char key[2] = {static_cast<char>(' ' + pick(95)), '\0'};
        scene.handle("key", key);
        return 1;
      }
    }
  }

  // Every printable character in every mode, twice. The first use of a command can name a
  // shared flag ("b:%c", "v:%c", "w:%c"), which then stays in the host's table: the tour
  // names them all before the first reading, so that what the readings compare is not first
  // use. Some names depend on a flag that the tour itself toggles on the way ("shift:%c" on
  // "mode:shift"), hence the second pass. Returns the number of events sent.
  static int tour(dxscene& scene) {
    int sent = 0;
    for (int pass = 0; pass < 2; ++pass) {
      for (char m = ' '; m <= '~'; ++m) {
        for (char c = ' '; c <= '~'; ++c) {
          for (char key : {'n', m, c}) {
            const char text[2] = {key, '\0'};
            scene.handle("key", text);
            ++sent;
          }
        }
      }
    }
    return sent;
  }

  unsigned pick(unsigned n) { return std::uniform_int_distribution<unsigned>(0, n - 1)(random); }

 private:
  std::mt19937 random;
};

}  // namespace

// The run on a host with the content and both plug-ins; returns the exit status.
int soak(long frames, unsigned seed) {
  dxscene* sample = dxscene::scr("dossier/sample", nullptr);
  dxscene* field = dxscene::scr("panorama/0", nullptr);
  if (!sample || !field) {
    std::fprintf(stderr, "soak: a scene is missing\n");
    return 2;
  }
  dxscene::_main(sample);
  sample->_load();
  field->_load();

  typist operatorhands(seed);
  long events = typist::tour(*sample);
  resident start;
  for (long n = 1; n <= frames; ++n) {
    if (const int stage = stagefrom(n); stage >= 0) {
      field->selection = stage;
      field->iopt("update", 1);
    }
    // About one event in three frames, now and then a burst of them.
    int burst = operatorhands.pick(3) == 0 ? 1 + (operatorhands.pick(50) == 0 ? 20 : 0) : 0;
    while (burst-- > 0) events += operatorhands.type(*sample);

    host::clock(host::clock() + step);
    host::run();
    sample->_restore();
    sample->_render();
    field->_restore();
    field->_render();
    if (n == warmup) start = residentkib();
  }
  const resident end = residentkib();

  std::printf("soak: %ld frames, %ld events\n", frames, events);
  std::printf("soak: resident memory after %ld frames: %ld KiB (%ld KiB not shared)\n", warmup,
              start.all, start.own);
  std::printf("soak: resident memory at the end: %ld KiB (%ld KiB not shared)\n", end.all, end.own);
  if (end.own > start.own) {
    std::printf("soak: the memory not shared grew by %ld KiB\n", end.own - start.own);
    return 1;
  }
  return 0;
}

int main(int argc, char** argv) {
  const long frames = argc > 1 ? std::atol(argv[1]) : 1000000;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 1;
  if (frames <= warmup) {
    std::fprintf(stderr, "soak: run more than %ld frames\n", warmup);
    return 2;
  }

  host::reset(seed);
  std::string error;
  if (!declarecatalog(defaultcatalog, defaultcatalogfolder(), error)) {
    std::fprintf(stderr, "soak: the default catalogue: %s\n", error.c_str());
    return 2;
  }
  const std::string folder = defaultpluginfolder();
  plugin dossierplugin, panoramaplugin;
  if (!dossierplugin.open(folder + "/qem-dossier.so", "load_dossier", error) ||
      !panoramaplugin.open(folder + "/qem-panorama.so", "load_panorama", error)) {
    std::fprintf(stderr, "soak: %s\n", error.c_str());
    return 2;
  }
  dossierplugin.enter();
  panoramaplugin.enter();
  const int status = soak(frames, seed);
  host::reset();  // every scene is gone before the plug-ins' code is unloaded
  return status;
}
