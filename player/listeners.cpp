#include "player/listeners.h"

#include <iostream>

#include "player/platform/streams.h"
#include "player/observers/json.h"

std::string replayoptions(const playeroptions& o) {
  std::string options;
  if (o.catalog) options += "--catalog " + *o.catalog + " ";
  options += "--scene " + o.scene + " --seed " + std::to_string(o.seed) + " --step ";
  appendjsonnumber(options, o.step);
  if (o.frames > 0) options += " --frames " + std::to_string(o.frames);
  return options;
}

listeners::listeners(const playeroptions& o, outputs& files, bool live) {
  // A scripted run on a terminal tells how it goes on the standard error stream; what else is
  // told on that terminal (standard output, when it is the terminal too, and the pictures'
  // notes) erases the line first.
  if (!live && !o.window && isterminal(standardstream::error))
    progress = std::make_unique<progressline>(std::cerr);
  std::ostream& out =
      progress && isterminal(standardstream::output) ? progress->through(std::cout) : std::cout;
  std::ostream& notes = progress ? progress->through(std::cerr) : std::cerr;

  watch.add(held);
  const bool tracetostdout = o.trace && *o.trace == "-";
  std::ostream& traceout = tracetostdout ? out : files.trace.stream();
  if (o.trace) {
    trace = std::make_unique<tracewriter>(traceout);
    kept.add(*trace);
    keptout.add(traceout);
  }
  if (o.record) {
    recorder = std::make_unique<scriptrecord>(files.record.stream(), replayoptions(o));
    kept.add(*recorder);
    keptout.add(files.record.stream());
  }
  kept.add(keptout);  // after the observers whose streams it writes out
  // The window's account, like its trace, waits for the command that its frames belong to.
  if (!tracetostdout && !live) {
    told = std::make_unique<account>(out);
    (o.window ? kept : watch).add(*told);
  }
  // The last frame, for the fronts and the pictures, drawn through the device where there is
  // one: every frame when something shows it (the window, --png), else for a snapshot only.
  std::string nodrawing;
  device = makedrawing(nodrawing);
  if (device) drawn = std::make_unique<drawnframes>(shown, *device);
  if (drawn && (o.png || o.window)) watch.add(*drawn);
  watch.add(shown);
  pictures =
      std::make_unique<picturefiles>(o.png.value_or(""), shown, drawn.get(), nodrawing, notes);
  consolesetup setup;
  setup.step = o.step;
  if (o.record) {
    setup.record = *o.record;
    setup.recordout = &files.record.stream();
  }
  operatorconsole = std::make_unique<console>(held, shown, setup);
  if (live) watch.add(*operatorconsole);
  watchedout.add(std::cout);
  watch.add(watchedout);
  if (progress) watch.add(*progress);
}
