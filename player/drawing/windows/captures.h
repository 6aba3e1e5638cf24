// The capture sources as the frame shows them: no camera here, so each capture's texture
// shows a moving pattern (capturepattern.h).
#pragma once

#include <vector>

#include "draw/world.h"
#include "player/observers/framemodel.h"
#include "player/run/session.h"

// Repaints the texture of every capture source (sources) that the frame shows, on a scene drawn
// with it or on a screen of the world's pieces, for the frame's clock (the others wait until a
// frame shows them).
void paintcaptures(const frameview& view, const std::vector<worldpiece>& pieces,
                   const std::vector<session::capturesource>& sources);
