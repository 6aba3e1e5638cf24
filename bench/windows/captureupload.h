// What showing a capture source costs: its moving pattern painted for a frame and uploaded
// to the device as the drawing does it, then drawn once (a quad of its size), beside a minimal
// program that does the same upload: a texture of the same size, filled with the same pattern
// in the same way (painted with GDI on a memory bitmap, copied in), uploaded the cheapest way
// (a dynamic texture locked with D3DLOCK_DISCARD) and drawn once, with nothing else. Both are
// waited for until the device has finished.
#pragma once

#include "platform/d3d9.h"
#include "player/observers/framemodel.h"

struct capturefigures {
  double drawing = 0;  // the drawing's path, microseconds a frame (the median of the runs)
  double minimal = 0;  // the minimal program's
  double ratio = 0;    // the median of the runs' ratios, each run of the two side by side
};

// Times both on device, for the frame view (whose world shows the first capture source on a
// screen of the hall), the clock moving on by a step each frame. Zeros when there is no
// capture source or the minimal program's texture cannot be made.
capturefigures timecaptures(IDirect3DDevice9* device, const frameview& view, double step);
