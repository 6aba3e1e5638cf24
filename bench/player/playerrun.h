// A player run in this process, as qem-player runs a script: the listeners that the options
// make (the account on standard output, the frame model, the trace when there is one), a
// session of the built plug-ins on the embedded catalogue, and a script's commands. Or, for the
// floors, the same session heard by no one.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "player/files/runfiles.h"
#include "player/front/front.h"
#include "player/listeners.h"
#include "player/run/session.h"

// Who hears the run.
enum class hearing { nobody, player, traced };

class playerrun {
 public:
  // Starts the session and performs the script's commands. On a failure the benchmark is
  // skipped with the error, and ready() is false.
  playerrun(benchmark::State& state, hearing heard, const char* script);
  ~playerrun();
  playerrun(const playerrun&) = delete;
  playerrun& operator=(const playerrun&) = delete;
  bool ready() const { return started; }

  session& running() { return run; }
  // Where a live front holds its frames back, and the last frame it shows; null when nobody
  // hears the run.
  holdback* held() { return heard ? &heard->held : nullptr; }
  const framemodel* shown() const { return heard ? &heard->shown : nullptr; }

 private:
  playeroptions options;
  outputs files;
  std::unique_ptr<front> runs;
  std::unique_ptr<listeners> heard;
  observers hearers;  // the listeners, or no one
  session run{hearers};
  bool started = false;
};
