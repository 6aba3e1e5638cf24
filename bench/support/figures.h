// The figures a benchmark program measures. Each figure is a benchmark run beside its floor,
// the bare cost of the host operations the figure cannot avoid, and has a goal. Some have a
// minimal reference besides: the same necessary work done without the host, in a plain loop,
// so that the floor's distance from it is what the host costs. The table at the end of a run
// gives each figure's time, its ratio to its floor (and to its minimal reference), its
// allocations per iteration, its share of a 144 Hz frame and whether it meets its goal.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>

#include "support/allocations.h"

struct goal {
  double microseconds = 0;      // the longest one iteration may take; 0: no time goal
  double floorratio = 0;        // the largest multiple of its floor; 0: no ratio goal
  double minimalratio = 0;      // the largest multiple of its minimal reference; 0: none
  bool allocationfree = false;  // no allocation in an iteration
};

struct figure {
  const char* name;
  void (*run)(benchmark::State&);
  const char* floor = nullptr;  // the figure's floor; null for a floor (or a reference) itself
  goal aim = {};
  const char* minimal = nullptr;  // the figure's minimal reference, or null
  long long iterations = 0;       // how many iterations a run has; 0: as Google Benchmark says
};

// Registers the figures with Google Benchmark, in the order given.
struct figures {
  figures(std::initializer_list<figure> list);
};

// Reports the allocations made in iterations as the counter "allocs", per iteration.
void reportallocations(benchmark::State& state, uint64_t made);
// Reports the page faults taken in iterations as the counter "faults", per iteration.
void reportfaults(benchmark::State& state, uint64_t taken);
// The page faults the process has taken so far.
uint64_t pagefaults();

// Runs work once per iteration, counting its allocations. One untimed run first brings the
// host to its steady state (entries made, buffers grown).
template <class work>
void iterate(benchmark::State& state, work&& once) {
  if (state.error_occurred()) return;
  once();
  const uint64_t before = allocations();
  for (auto _ : state) once();
  reportallocations(state, allocations() - before);
}

// Google Benchmark's console output, then the table of figures.
class figuretable : public benchmark::ConsoleReporter {
 public:
  // In colour on a terminal.
  figuretable();
  void ReportRuns(const std::vector<Run>& reports) override;
  void Finalize() override;
};
