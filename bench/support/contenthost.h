// The host a benchmark runs on: fresh, with the host's full default content, and reset again
// when the benchmark ends.
#pragma once

#include <benchmark/benchmark.h>

#include <vector>

#include "lumo/record.h"
#include "qem/host.h"

class contenthost {
 public:
  // On content that cannot be declared the benchmark is skipped with the error, and ready()
  // is false.
  explicit contenthost(benchmark::State& state);
  ~contenthost();
  contenthost(const contenthost&) = delete;
  contenthost& operator=(const contenthost&) = delete;
  bool ready() const { return declared; }

 private:
  bool declared = false;
};

// Resets the host and declares its full content; false (with the error skipped on state)
// when the content cannot be declared.
bool declarecontent(benchmark::State& state);

// A recording listener that does the least a listener can: it counts the records.
class recordcounter : public listener {
 public:
  void take(const record&) override { ++taken; }
  unsigned long taken = 0;
};

// A recording listener that keeps a copy of every record.
class recordkeeper : public listener {
 public:
  void take(const record& r) override { kept.push_back(keep(r)); }
  std::vector<keptrecord> kept;
};

// One frame as the player runs it, without the simulation: the clock moves on by a 60 Hz
// step, then the scene's _restore and _render.
void frame(dxscene& scene);
// The clock step of that frame alone, for the floors.
void step();
