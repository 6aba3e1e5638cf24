// Who listens to a run, as the options ask. Each report reaches them in this order:
//
// - the holdback, behind which the trace and the record (and the window's account) wait
//   until a front knows the command that its frames belong to, followed by the flusher that
//   writes their files out;
// - the account;
// - the drawn frames, ahead of the picture that they draw from, then the picture;
// - the console;
// - standard output's flusher, then the progress line.
#pragma once

#include <memory>
#include <string>

#include "player/account/account.h"
#include "player/console/console.h"
#include "player/drawing/drawnframes.h"
#include "player/files/runfiles.h"
#include "player/front/holdback.h"
#include "player/observers/flusher.h"
#include "player/observers/framemodel.h"
#include "player/observers/progress.h"
#include "player/observers/recorder.h"
#include "player/observers/trace.h"
#include "player/pictures/picturefiles.h"
#include "player/run/observer.h"
#include "player/script/commandline.h"

class listeners {
  observers watch, kept;  // everyone, and those behind the holdback
  // The progress line, or null; first, so that it outlives those who write through its streams.
  std::unique_ptr<progressline> progress;

 public:
  // files: the run's outputs, opened; live: whether the console runs.
  listeners(const playeroptions& o, outputs& files, bool live);
  listeners(const listeners&) = delete;
  listeners& operator=(const listeners&) = delete;

  // The one observer that hands every report to them all.
  observer& all() { return watch; }

  holdback held{kept};                 // where the fronts hold their frames back
  framemodel shown;                    // the last frame
  std::unique_ptr<drawnframes> drawn;  // the frames drawn through the device; null without one
  std::unique_ptr<picturefiles> pictures;
  std::unique_ptr<console> operatorconsole;

 private:
  std::unique_ptr<tracewriter> trace;
  std::unique_ptr<scriptrecord> recorder;
  flusher keptout, watchedout;
  std::unique_ptr<account> told;
  std::unique_ptr<drawing> device;
};

// The options that replay a record as this run played, for the record's closing comment.
std::string replayoptions(const playeroptions& o);
