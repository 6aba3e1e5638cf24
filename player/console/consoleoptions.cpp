/*
 * Tests the trace before the script and reports only the first clash.
 */
#include "player/console/consoleoptions.h"

bool consoleoptions(const playeroptions& o, std::string& error) {
  if (o.trace && *o.trace == "-")
    error = "the console shows its screen on standard output; give --trace a file";
  else if (o.script && *o.script == "-")
    error = "the console reads its keys from standard input; give the SCRIPT as a file";
  // error must come in empty, as nothing here clears it.
  return error.empty();
}
