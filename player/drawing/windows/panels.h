// Flat things in a frame, a scene's or a piece of the world's alike: a panel over the unit
// square (-1 to 1, facing the viewer), a disc within it, and a particle layer's swarm of point
// sprites that rise through it with the clock. Each in its look's colour times its tint,
// unlit; a panel or a disc with its texture over it, repeated as its dressing says.
#pragma once

#include <vector>

#include "platform/d3d9.h"
#include "player/drawing/windows/dressing.h"
#include "player/drawing/windows/vertices.h"

class paneldrawer {
 public:
  // Makes the particles' round sprite on device.
  explicit paneldrawer(IDirect3DDevice9* device);
  ~paneldrawer();
  paneldrawer(const paneldrawer&) = delete;
  paneldrawer& operator=(const paneldrawer&) = delete;
  // Filled at fill times its alpha (nothing at 0), and outlined at its alpha when asked.
  void panel(IDirect3DDevice9* device, const dressing& d, float fill, bool outline);
  // glows: its light fades out towards its edge.
  void disc(IDirect3DDevice9* device, const dressing& d, bool glows);
  // A particle layer: each particle in a bright colour of the layer's own (from its label),
  // painted over by its look when it has an effect, times its tint; its texture on each sprite,
  // or the round sprite without one. clock: the frame's, which moves them.
  void particles(IDirect3DDevice9* device, const dressing& d, double clock);

 private:
  IDirect3DTexture9* dot = nullptr;
  std::vector<pointvertex> points;
  std::vector<scenevertex> fan;
};
