/*
 * Collects benchmark results as they arrive and prints them as two tables at the end. Constructing
 * a figures object stores each figure in registered() and hands it to Google Benchmark; ReportRuns
 * files times and counters in results() under the benchmark's name, and Finalize joins the two by
 * that name. Floors and minimal references are looked up only while the tables are printed, so the
 * order of registration does not affect the ratios.
 */
#include "support/figures.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A 144 Hz frame, in nanoseconds.
constexpr double frame144 = 1e9 / 144.0;

struct measured {
  double nanoseconds = 0;
  double allocs = -1;  // -1: not counted
  double faults = -1;
  bool median = false;
  std::string error;
};

// Built on the first call, so a figures object constructed during static initialisation of another
// source file already finds the list usable.
std::vector<figure>& registered() {
  static std::vector<figure> all;
  return all;
}

std::map<std::string, measured>& results() {
  static std::map<std::string, measured> all;
  return all;
}

std::string duration(double ns) {
  char text[32];
  if (ns < 1e3)
    std::snprintf(text, sizeof text, "%.0f ns", ns);
  else if (ns < 1e6)
    std::snprintf(text, sizeof text, "%.2f us", ns / 1e3);
  else
    std::snprintf(text, sizeof text, "%.3f ms", ns / 1e6);
  return text;
}

// The parts follow a fixed order: 5 microseconds, a floor ratio of 1.5 and no allocations give "<=
// 5.00 us, <= 1.5x floor, 0 allocs".
std::string goaltext(const goal& g) {
  std::string text;
  char part[48];
  auto add = [&](const char* p) { text += (text.empty() ? "" : ", ") + std::string(p); };
  if (g.microseconds > 0) {
    std::snprintf(part, sizeof part, "<= %s", duration(g.microseconds * 1e3).c_str());
    add(part);
  }
  if (g.floorratio > 0) {
    std::snprintf(part, sizeof part, "<= %gx floor", g.floorratio);
    add(part);
  }
  if (g.minimalratio > 0) {
    std::snprintf(part, sizeof part, "<= %gx minimal", g.minimalratio);
    add(part);
  }
  if (g.allocationfree) add("0 allocs");
  return text.empty() ? "-" : text;
}

// What the figure misses of its goal, or "met"; "-" without a goal. A ratio goal without a
// measured floor or reference (ratio NaN) is missed.
std::string verdict(const goal& g, const measured& m, double ratio, double minimalratio) {
  if (g.microseconds <= 0 && g.floorratio <= 0 && g.minimalratio <= 0 && !g.allocationfree)
    return "-";
  std::string missed;
  auto miss = [&](const char* what) { missed += (missed.empty() ? "" : ", ") + std::string(what); };
  if (g.microseconds > 0 && m.nanoseconds > g.microseconds * 1e3) miss("time");
  // Every <= comparison with NaN is false, so the negated form counts a missing floor as a miss;
  // ratio > g.floorratio would let it pass.
  if (g.floorratio > 0 && !(ratio <= g.floorratio)) miss("ratio");
  if (g.minimalratio > 0 && !(minimalratio <= g.minimalratio)) miss("minimal ratio");
  // An uncounted -1 misses as well, and so does a single allocation in 1000 iterations, since its
  // average of 0.001 is not 0.
  if (g.allocationfree && m.allocs != 0) miss("allocs");
  return missed.empty() ? "met" : "MISSED " + missed;
}

// A count per iteration, or "-" when it was not counted.
std::string counttext(double count) {
  char text[16] = "-";
  if (count >= 0) std::snprintf(text, sizeof text, "%.3g", count);
  return text;
}

// The time of the figure named, when it was measured; null otherwise (no name, left out by a
// filter, or failed).
const measured* timeof(const char* name) {
  if (!name) return nullptr;
  // find rather than [], which would add an empty entry that then passes for a measurement of 0
  // ns.
  auto found = results().find(name);
  return found != results().end() && found->second.error.empty() ? &found->second : nullptr;
}

// A time beside the figure's, and the figure's ratio to it (NaN without it).
struct reference {
  // Without a measured reference the members keep their defaults, so the row shows "-" and verdict
  // gets NaN. A figure at 300 ns beside 200 ns gives "1.50".
  explicit reference(const measured& m, const char* name) : of(timeof(name)) {
    if (!of) return;
    ratio = m.nanoseconds / of->nanoseconds;
    time = duration(of->nanoseconds);
    std::snprintf(ratiotext, sizeof ratiotext, "%.2f", ratio);
  }
  const measured* of;
  double ratio = std::nan("");
  std::string time = "-";
  char ratiotext[16] = "-";
};

// A figure's row: its time, its floor's and their ratio, its minimal reference's and their
// ratio, allocations, share of a 144 Hz frame, goal and verdict. A figure left out by a filter
// has no row.
void printfigure(const figure& f, int width) {
  auto found = results().find(f.name);
  if (found == results().end()) return;
  const measured& m = found->second;
  if (!m.error.empty()) {
    std::printf("%-*s not measured: %s\n", width, f.name, m.error.c_str());
    return;
  }
  const reference floor(m, f.floor), minimal(m, f.minimal);
  // The widths match the heading in Finalize, where the share's 9 columns are 8 for the number and
  // one for the percent sign. 69444 ns is about 1% of the frame.
  std::printf("%-*s %10s %10s %6s %10s %6s %8s %8s %8.4f%%  %-38s %s\n", width, f.name,
              duration(m.nanoseconds).c_str(), floor.time.c_str(), floor.ratiotext,
              minimal.time.c_str(), minimal.ratiotext, counttext(m.allocs).c_str(),
              counttext(m.faults).c_str(), 100.0 * m.nanoseconds / frame144,
              goaltext(f.aim).c_str(), verdict(f.aim, m, floor.ratio, minimal.ratio).c_str());
}

void printfloor(const figure& f, int width) {
  auto found = results().find(f.name);
  if (found == results().end()) return;
  const measured& m = found->second;
  std::printf("%-*s %10s %8s %8s\n", width, f.name,
              m.error.empty() ? duration(m.nanoseconds).c_str() : m.error.c_str(),
              counttext(m.allocs).c_str(), counttext(m.faults).c_str());
}

}  // namespace

figuretable::figuretable() : ConsoleReporter(isatty(1) ? OO_ColorTabular : OO_Tabular) {}

figures::figures(std::initializer_list<figure> list) {
  for (const figure& f : list) {
    // Only the pointers to the names are copied; the text must last until Finalize has run.
    registered().push_back(f);
    benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(f.name, f.run);
    if (f.iterations > 0) b->Iterations(f.iterations);
  }
}

void reportallocations(benchmark::State& state, uint64_t made) {
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
}

void reportfaults(benchmark::State& state, uint64_t taken) {
  state.counters["faults"] =
      benchmark::Counter(static_cast<double>(taken), benchmark::Counter::kAvgIterations);
}

uint64_t pagefaults() {
  rusage used{};
  getrusage(RUSAGE_SELF, &used);
  return static_cast<uint64_t>(used.ru_minflt) + static_cast<uint64_t>(used.ru_majflt);
}

// Keeps the median of repeated runs, or the one run when there is no repetition.
void figuretable::ReportRuns(const std::vector<Run>& reports) {
  ConsoleReporter::ReportRuns(reports);
  for (const Run& run : reports) {
    // function_name leaves out suffixes such as the repetition or iteration count, so the key
    // equals the figure's name.
    measured& m = results()[run.run_name.function_name];
    if (run.error_occurred) {
      // Nothing clears the error later, so one failed repetition leaves the whole figure not
      // measured.
      m.error = run.error_message;
      continue;
    }
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (run.run_type == Run::RT_Aggregate && !median) continue;
    // Single runs overwrite one another until the median arrives; after that they no longer
    // replace it.
    if (m.median && !median) continue;
    m.median = median;
    // The time comes in the run's own unit: 2.5 in microseconds is 2.5 / 1e6 * 1e9 = 2500 ns.
    m.nanoseconds =
        run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
    auto counted = [&](const char* counter) {
      auto found = run.counters.find(counter);
      return found == run.counters.end() ? -1 : found->second.value;
    };
    m.allocs = counted("allocs");
    m.faults = counted("faults");
  }
}

void figuretable::Finalize() {
  // The reporter writes to a C++ stream and the tables go through printf, so flushing here keeps
  // the console lines ahead of them.
  GetOutputStream().flush();
  int width = 6;
  for (const figure& f : registered())
    width = std::max(width, static_cast<int>(std::strlen(f.name)));
  const char* program = std::strrchr(Context::executable_name, '/');
  std::printf("\nFigures of %s\n", program ? program + 1 : Context::executable_name);
  std::printf("\n%-*s %10s %10s %6s %10s %6s %8s %8s %9s  %-38s %s\n", width, "figure", "time",
              "floor", "ratio", "minimal", "ratio", "allocs", "faults", "of 144Hz", "goal",
              "verdict");
  for (const figure& f : registered())
    if (f.floor) printfigure(f, width);
  std::printf("\n%-*s %10s %8s %8s\n", width, "floor", "time", "allocs", "faults");
  for (const figure& f : registered())
    if (!f.floor) printfloor(f, width);
  std::fflush(stdout);
}
