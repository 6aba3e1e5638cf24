// The player's frames, in this process as qem-player runs them: what the player adds to the
// host's frame, its allocations and its page faults, over 10,000 frames after the first ones
// (a script's 100 frames, in which every store grows to its size). Each figure's floor is the
// same session heard by no one: the host and the plug-ins alone.
//
// The sample dossier after its start macro, and the panorama field test at the bound of its
// scrolling line: a runaway speed, with which the line draws its most repeats, 4,096 a frame.
#include "player/playerrun.h"
#include "support/figures.h"
#include "support/quietstream.h"

namespace {

constexpr long long counted = 10000;

constexpr const char* sample = "frame 100\n";
constexpr const char* fieldbound =
    "scene panorama/0\n"
    "iopt speed:1 2000000000\n"
    "load\n"
    "frame 100\n";

// The frames; the account goes to /dev/null, as do the modules' lines on standard error.
void frames(benchmark::State& state, hearing heard, const char* script) {
  quietstream out(1), err(2);
  playerrun p(state, heard, script);
  if (!p.ready()) return;
  const uint64_t faults = pagefaults();
  iterate(state, [&] { p.running().frames(1); });
  reportfaults(state, pagefaults() - faults);
}

// The frames as a live front runs them: held back until they are recorded as one command, at
// most 600 at a time (player/front/live.h), each shown once it has run (its picture asked
// for, every scene placed). The first 600 are held before the count starts.
void heldframes(benchmark::State& state) {
  quietstream out(1), err(2);
  playerrun p(state, hearing::traced, sample);
  if (!p.ready()) return;
  command c;
  std::string expected;
  readcommand("frame 600", c, expected);
  holdback& held = *p.held();
  long long pending = 0;
  int line = 2;
  const auto frame = [&] {
    held.hold();
    p.running().frames(1);
    benchmark::DoNotOptimize(&p.shown()->last());
    if (++pending < 600) return;
    held.release(c, line++);
    pending = 0;
  };
  for (int i = 0; i < 600; ++i) frame();
  const uint64_t faults = pagefaults();
  iterate(state, frame);
  reportfaults(state, pagefaults() - faults);
}

constexpr goal noallocation = {.allocationfree = true};

const figures registered{
    {"floor/player: sample frame, heard by no one",
     [](benchmark::State& s) { frames(s, hearing::nobody, sample); },
     nullptr,
     {},
     nullptr,
     counted},
    {"player/sample frame", [](benchmark::State& s) { frames(s, hearing::player, sample); },
     "floor/player: sample frame, heard by no one", noallocation, nullptr, counted},
    {"player/sample frame, traced", [](benchmark::State& s) { frames(s, hearing::traced, sample); },
     "floor/player: sample frame, heard by no one", noallocation, nullptr, counted},
    {"player/sample frame, traced and held back", heldframes,
     "floor/player: sample frame, heard by no one", noallocation, nullptr, counted},
    {"floor/player: field test at its bound, heard by no one",
     [](benchmark::State& s) { frames(s, hearing::nobody, fieldbound); },
     nullptr,
     {},
     nullptr,
     counted},
    {"player/field test frame at its bound",
     [](benchmark::State& s) { frames(s, hearing::player, fieldbound); },
     "floor/player: field test at its bound, heard by no one", noallocation, nullptr, counted},
    {"player/field test frame at its bound, traced",
     [](benchmark::State& s) { frames(s, hearing::traced, fieldbound); },
     "floor/player: field test at its bound, heard by no one", noallocation, nullptr, counted},
};

}  // namespace
