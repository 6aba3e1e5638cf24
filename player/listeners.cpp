#include "player/listeners.h"

#include <iostream>

#include "player/account/account.h"
#include "player/observers/json.h"
#include "player/observers/recordwriter.h"
#include "player/observers/trace.h"
#include "player/platform/streams.h"

std::string replayoptions(const playeroptions& o, const front& shows) {
  std::string options;
  if (o.catalog) options += "--catalog " + *o.catalog + " ";
  options += "--scene " + o.scene + " --seed " + std::to_string(o.seed) + " --step ";
  appendjsonnumber(options, o.step);
  if (o.frames > 0 && !shows.live()) options += " --frames " + std::to_string(o.frames);
  return options;
}

listeners::listeners(const playeroptions& o, outputs& files, front& shows) {
  // Made here, kept for the run.
  auto made = [&](std::unique_ptr<observer> o) -> observer& {
    owned.push_back(std::move(o));
    return *owned.back();
  };
  // A scripted run on a terminal tells how it goes on the standard error stream; what else is
  // told on that terminal (standard output, when it is the terminal too, and the pictures'
  // notes) erases the line first. A live front shows how it goes itself.
  if (!shows.live() && isterminal(standardstream::error))
    progress = std::make_unique<progressline>(std::cerr);
  std::ostream& out =
      progress && isterminal(standardstream::output) ? progress->through(std::cout) : std::cout;
  // A front whose screen is the terminal tells what became of a picture itself.
  std::ostream& notes = shows.account() == front::telling::none ? quiet
                        : progress                              ? progress->through(std::cerr)
                                                                : std::cerr;

  watch.add(seat::holdback, held);
  const bool tracetostdout = o.trace && *o.trace == "-";
  std::ostream& traceout = tracetostdout ? out : files.trace.stream();
  if (o.trace) {
    kept.add(keptseat::trace, made(std::make_unique<tracewriter>(traceout)));
    keptout.add(traceout);
  }
  if (o.record) {
    kept.add(keptseat::record,
             made(std::make_unique<recordwriter>(files.record.stream(), replayoptions(o, shows))));
    keptout.add(files.record.stream());
  }
  kept.add(keptseat::files, keptout);
  // Unless the trace is told there, or the front's screen is standard output.
  if (!tracetostdout && shows.account() != front::telling::none) {
    observer& told = made(std::make_unique<account>(out));
    if (shows.account() == front::telling::heldback)
      kept.add(keptseat::account, told);
    else
      watch.add(seat::account, told);
  }
  // The last frame, for the fronts and the pictures, drawn through the device where there is
  // one: every frame when something shows it (the window, --png), else for a snapshot only.
  std::string nodrawing;
  device = makedrawing(nodrawing);
  if (device) device->showlabels(o.labels && shows.labelsoverframe());
  if (device) drawn = std::make_unique<drawnframes>(shown, *device);
  if (drawn && (o.png || shows.live())) watch.add(seat::drawing, *drawn);
  watch.add(seat::framemodel, shown);
  pictures =
      std::make_unique<picturefiles>(o.png.value_or(""), shown, drawn.get(), nodrawing, notes);
  watch.add(seat::front, shows);
  watchedout.add(std::cout);
  watch.add(seat::standardoutput, watchedout);
  if (progress) watch.add(seat::progress, *progress);
}
