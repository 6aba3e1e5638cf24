// What a thing drawn in a frame is dressed in, the same for a scene and for a piece of the
// host's world, so that both are drawn by one path (meshes.h, panels.h): where it stands, the
// look of its effect, its tint and its texture.
#pragma once

#include <string_view>
#include <vector>

#include "draw/looks.h"
#include "draw/placement.h"
#include "draw/world.h"
#include "platform/d3d9.h"
#include "player/observers/framemodel.h"
#include "player/run/session.h"

struct dressing {
  matrix frame;                              // its unit box's frame on the picture
  const look* style = &neutrallook();        // the look of its effect
  float tint[4] = {1, 1, 1, 1};              // alpha, red, green, blue, times the look's colour
  IDirect3DBaseTexture9* texture = nullptr;  // null: none
  float repeat[2] = {1, 1};                  // how many times it repeats across and up
  std::string_view label;                    // whose own colour an identity look paints
};

// A scene as the host's rule stands it, with the texture it is drawn with.
dressing dressingof(const drawnscene& s);
// A piece of the world, with its texture, or the picture of its capture source (captures).
dressing dressingof(const worldpiece& p, const std::vector<session::capturesource>& captures);

// The colour of a point of it (position and normal in its frame) under its look, tinted, as
// ARGB, its alpha times alpha.
D3DCOLOR colourat(const dressing& d, const float position[3], const float normal[3],
                  float alpha = 1.0f);
