// What the console takes of the options, on every platform: standard output is its screen and
// standard input its keys. A build without a console (its null front) tells these first too,
// as the console would.
#pragma once

#include <string>

#include "player/script/commandline.h"

// Whether the options leave the console its screen and its keys; if not, error says why.
bool consoleoptions(const playeroptions& o, std::string& error);
