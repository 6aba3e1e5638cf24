// The host's content as the frame shows it: a lecture, a text scene, a slide set or a layout
// panel is a panel over its unit square (-1 to 1, facing the viewer) in its scene's frame,
// in its look's colour times its tint, filled faintly (or with its texture) and outlined; a
// particle layer ("particles/N") is a swarm of round point sprites in its unit box that rise
// with the clock, each layer in a bright colour of its own (from its label) times its tint,
// painted over by its look when it has an effect.
#pragma once

#include <vector>

#include "platform/d3d9.h"
#include "player/drawing/windows/vertices.h"
#include "player/observers/framemodel.h"

bool isparticles(const drawnscene& s);

class paneldrawer {
 public:
  // Makes the particles' round sprite on device.
  explicit paneldrawer(IDirect3DDevice9* device);
  ~paneldrawer();
  paneldrawer(const paneldrawer&) = delete;
  paneldrawer& operator=(const paneldrawer&) = delete;
  // first: no panel drawn before stands at the same place (only the first is filled, as the
  // sketch fills it, unless it has a texture).
  void panel(IDirect3DDevice9* device, const drawnscene& s, bool first);
  // clock: the frame's, which moves the particles.
  void particles(IDirect3DDevice9* device, const drawnscene& s, double clock);

 private:
  IDirect3DTexture9* dot = nullptr;
  std::vector<pointvertex> points;
};
