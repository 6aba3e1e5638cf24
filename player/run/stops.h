// Why a run stops before its end: a stop signal (player/platform/signals.h), or standard output
// that can no longer be written (a pipe whose reader went, as `| head -1` leaves it, or a full
// disk). A run that cannot tell its account or its trace any more stops at once, between two
// steps, rather than run on into nothing; its files are put in place whole, and the player
// says why.
#pragma once

#include <string>

// Writes standard output (std::cout) through a buffer of the player's own from now on, so that
// a write that fails is told with the system's reason.
void routestandardoutput();

// Whether the run is to stop: a stop signal came, or standard output broke.
bool stopping();

// Looks whether a write to standard output has failed, and if so keeps why for brokenoutput();
// the run stops from then on. Called after standard output is written out.
void checkstandardoutput();

// Why standard output cannot be written ("Broken pipe"), or empty while it can.
const std::string& brokenoutput();
