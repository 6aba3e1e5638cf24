#include "player/run/stops.h"

#include <cstdio>
#include <iostream>

#include "player/files/sink.h"
#include "player/platform/signals.h"

namespace {

// Standard output's buffer, for the whole run; it does not close standard output.
filesink& outputsink() {
  static filesink sink;
  return sink;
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
