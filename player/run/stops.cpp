#include "player/run/stops.h"

#include <cstdio>
#include <iostream>

#include "player/files/sink.h"
#include "player/platform/signals.h"

namespace {

// Standard output's buffer, for the whole run; it does not close standard output. It outlives
// every static object (it is never destroyed), since the runtime writes std::cout out through it
// once more as the process ends, after the statics made later than the runtime's are gone.
filesink& outputsink() {
  static auto* sink = new filesink;
  return *sink;
}

std::string broken;

}  // namespace

void routestandardoutput() {
  outputsink().attach(stdout, true);
  std::cout.rdbuf(&outputsink());
}

bool stopping() {
  return stopsignal() != 0 || !broken.empty();
}

void checkstandardoutput() {
  if (broken.empty() && !outputsink().error().empty()) broken = outputsink().error();
}

const std::string& brokenoutput() {
  return broken;
}
