// The capture sources as the frame shows them: no camera here, so each capture's texture
// shows a moving pattern, bands that slide with the clock and a spot that circles, under the
// source's name.
#pragma once

#include "player/observers/framemodel.h"

// Repaints the texture of every capture source that a scene of the frame is drawn with, for
// the frame's clock (the others wait until a frame shows them).
void paintcaptures(const frameview& view);
