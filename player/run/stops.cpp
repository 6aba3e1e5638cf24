#include "player/run/stops.h"

#include <cstdio>
#include <iostream>

#include "player/files/sink.h"
#include "player/platform/signals.h"

namespace {

// Standard output's buffer, for the whole run; it does not close standard output. Never
// destroyed: std::cout writes through it up to the streams' own flush as the process exits,
// after the function's statics are gone.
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
