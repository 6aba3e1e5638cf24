// The picture a capture source shows: no camera here, so a moving pattern, bands that slide
// with the clock and a spot that circles, under the source's name. Painted with GDI on a
// square of hosttexturesize pixels.
#pragma once

#include "platform/d3d9.h"

// Paints the pattern of the capture source named name at the clock (in seconds) on dc, whose
// bitmap is hosttexturesize pixels square.
void paintcapturepattern(HDC dc, const char* name, double clock);
