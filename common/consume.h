// A consumed event: the scene writes the line "KIND: VALUE" into the host's key-line buffer,
// sets result to fallback and returns it.
#pragma once

#include "qem/dxscene.h"

int consume(dxscene& scene, const char* kind, const char* value);
