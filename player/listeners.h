// Who listens to a run, as the options ask, and in which order. The order is the seats'
// below: each observer is added at its seat, and every report reaches the seats in the order
// they are declared, whatever order they were added in.
#pragma once

#include <memory>
#include <string>

#include "player/drawing/drawnframes.h"
#include "player/files/runfiles.h"
#include "player/front/front.h"
#include "player/front/holdback.h"
#include "player/observers/flusher.h"
#include "player/observers/framemodel.h"
#include "player/observers/progress.h"
#include "player/pictures/picturefiles.h"
#include "player/run/observer.h"
#include "player/script/commandline.h"

// The seats of everyone who hears the run.
enum class seat {
  holdback,  // the trace and the record (and the window's account) wait behind it until a
             // front knows the command that its frames belong to (keptseat)
  account,   // the account on standard output
  drawing,   // the drawn frames: they draw the last picture before the frame model begins anew
  framemodel,
  front,           // the live front, which shows what the frame model holds and what changed
  standardoutput,  // writes out standard output, after everyone who writes to it
  progress,        // the progress line, redrawn once all that is told has been written
};

// The seats behind the holdback.
enum class keptseat {
  trace,
  record,
  account,  // the window's, which waits for its frames' command as the trace does
  files,    // writes out the trace's and the record's files, after those who write to them
};

// Observers in the order of their seats.
template <class seatkind>
class seating : public observers {
 public:
  void add(seatkind s, observer& o) {
    auto at = seats.begin();
    while (at != seats.end() && *at <= s) ++at;
    insert(static_cast<size_t>(at - seats.begin()), o);
    seats.insert(at, s);
  }

 private:
  std::vector<seatkind> seats;
};

class listeners {
  // The progress line, or null; first, so that it outlives those who write through its streams.
  std::unique_ptr<progressline> progress;
  seating<seat> watch;
  seating<keptseat> kept;

 public:
  // files: the run's outputs, opened; shows: the front that runs (it hears the run at its seat).
  listeners(const playeroptions& o, outputs& files, front& shows);
  listeners(const listeners&) = delete;
  listeners& operator=(const listeners&) = delete;

  // The one observer that hands every report to them all.
  observer& all() { return watch; }

  holdback held{kept};                 // where the live fronts hold their frames back
  framemodel shown;                    // the last frame
  std::unique_ptr<drawnframes> drawn;  // the frames drawn through the device; null without one
  std::unique_ptr<picturefiles> pictures;

 private:
  std::vector<std::unique_ptr<observer>> owned;  // those made here
  flusher keptout, watchedout;
  std::ostream quiet{nullptr};  // where what nobody should see goes
  std::unique_ptr<drawing> device;
};

// The options that replay a record as this run played, for the record's closing comment; not
// --frames after a live front (the presenter's), whose frames the record holds as commands.
std::string replayoptions(const playeroptions& o, const front& shows);
