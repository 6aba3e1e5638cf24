// Key events of the sample dossier, its macro runs and the reset command, with the full
// content loaded and every child entered.
#include <cstring>

#include "platform/winapi.h"
#include "samplehost.h"
#include "support/figures.h"

namespace {

// 'n' in mode 'n': the mode stays 'n', so every iteration is the same event.
void keyinmoden(benchmark::State& state) {
  samplehost s(state);
  s.type("n");
  iterate(state, [&] { s.sample->handle("key", "n"); });
}

// 'w' in mode 'x': the child "water" shown and hidden in turn.
void keyinmodex(benchmark::State& state) {
  samplehost s(state);
  s.type("nx");
  iterate(state, [&] { s.sample->handle("key", "w"); });
}

void macroc1(benchmark::State& state) {
  samplehost s(state);
  iterate(state, [&] { s.sample->execute("c:1"); });
}

void startmacro(benchmark::State& state) {
  samplehost s(state);
  iterate(state, [&] { s.sample->execute("start"); });
}

void resetcommand(benchmark::State& state) {
  samplehost s(state);
  iterate(state, [&] { s.type("nra"); });
}

// The host operations of every "key" event that the sample consumes, in a mode other than
// 'n': the "exec" read, the three meta texts published (formatted from one character each),
// the eight named events checked and "stop" compared, and the key line written.
void keyeventfloor(dxscene& s, const char* value) {
  const char* kind = "key";
  benchmark::DoNotOptimize(kind);
  benchmark::DoNotOptimize(s.iopt("exec", 0));
  dxscene::cm("meta:m", dxscene::fm("%c", '-'));
  dxscene::cm("meta:o", dxscene::fm("%c", value[0]));
  dxscene::cm("meta:c", dxscene::fm("%c", 'x'));
  for (const char* arrow : {"up", "down", "left", "right"})
    benchmark::DoNotOptimize(dxscene::check(kind, value, "arrow", arrow));
  benchmark::DoNotOptimize(std::strcmp(kind, "stop"));
  for (const char* key : {"space", "back", "return", "tab"})
    benchmark::DoNotOptimize(dxscene::check(kind, value, "key", key));
  wsprintfA(dxscene::_key(nullptr), "%s: %s", kind, value);
}

// The reset command's host operations: the "exec" read, the history saved when typed, every
// child looked up by its key and hidden, the seven flags set.
void resetfloor(dossiersample& s, bool typed) {
  if (s.iopt("exec", 0) == 0 && typed) dxscene::cm("last", s.history);
  auto keys = s.children.search();
  while (const dvstring* key = keys()) s.children[*key]->exclude(1);
  for (const char* flag : {"alternate", "character", "hall", "floor", "wall", "movie", "frame"})
    dxscene::ds(flag, 1);
}

void keyinmodenfloor(benchmark::State& state) {
  samplehost s(state);
  s.type("n");
  iterate(state, [&] {
    keyeventfloor(*s.sample, "n");
    dxscene::cm("meta:c", "-");
  });
}

// Beyond the event: the command's name formatted, its alias read, the child looked up, its
// exclusion read and flipped.
void keyinmodexfloor(benchmark::State& state) {
  samplehost s(state);
  s.type("nx");
  iterate(state, [&] {
    keyeventfloor(*s.sample, "w");
    char name[16];
    std::snprintf(name, sizeof name, "x:%c", 'w');
    dxscene* child = s.sample->lst(s.sample->eq(name, nullptr), nullptr);
    child->exclude(child->exclude() ? 0 : 1);
  });
}

// A macro run's host operations: the depth read, raised and restored, the alias read, one
// key event for each character of the text and the walk of the reset command it holds.
void macrofloor(benchmark::State& state, const char* name) {
  samplehost s(state);
  dossiersample& sample = *s.sample;
  iterate(state, [&] {
    const int depth = sample.iopt("exec", 0);
    sample.iopt("exec", depth + 1);
    for (const char* at = sample.eq(name, nullptr); *at; ++at) {
      const char key[2] = {*at, '\0'};
      keyeventfloor(sample, key);
    }
    resetfloor(sample, false);
    sample.opt("exec", "0");
  });
}

void macroc1floor(benchmark::State& state) {
  macrofloor(state, "c:1");
}

void startmacrofloor(benchmark::State& state) {
  macrofloor(state, "start");
}

void resetcommandfloor(benchmark::State& state) {
  samplehost s(state);
  iterate(state, [&] {
    for (const char* key : {"n", "r", "a"}) keyeventfloor(*s.sample, key);
    dxscene::cm("meta:c", "-");
    resetfloor(*s.sample, true);
  });
}

// A key typed live acts within the frame it is typed in: each event at most 1 us, and a macro
// at most 1 us for each key it replays ("c:1" replays 17).
constexpr goal keygoal = {.microseconds = 1, .floorratio = 10};

const figures registered{
    {"floor/key event in mode n", keyinmodenfloor},
    {"sample/key event in mode n", keyinmoden, "floor/key event in mode n", keygoal},
    {"floor/key event in mode x", keyinmodexfloor},
    {"sample/key event in mode x", keyinmodex, "floor/key event in mode x", keygoal},
    {"floor/reset command: n, r, a typed", resetcommandfloor},
    {"sample/reset command: n, r, a typed",
     resetcommand,
     "floor/reset command: n, r, a typed",
     {.microseconds = 3, .floorratio = 10}},
    {"floor/macro c:1", macroc1floor},
    {"sample/macro c:1 (execute)", macroc1, "floor/macro c:1", {.microseconds = 17}},
    {"floor/start macro", startmacrofloor},
    {"sample/start macro (execute)", startmacro, "floor/start macro", {.microseconds = 50}},
};

}  // namespace
