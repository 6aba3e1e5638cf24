// What a scene drawn inside another takes from the scene it stands in: the one rule by which
// the SVG sketch and the drawn frame both place and dress each scene.
//
// - Its frame: its own placement nested in its parent's frame (placement.h).
// - Its effect: its own ("fx", else "effect", else "src" option), else its parent's; with it
//   the factor of the scene whose effect it is (a shader's factor moves the morph of the mesh
//   inside it).
// - Its texture: its own "tx" option, else the nearest one of the scenes it stands in, else
//   the texture bound on stage 0 when it was drawn (as the scenes bind it before they draw).
// - Its tint: its own colour (alpha, red, green and blue, each 0 to 255) times its parent's.
#pragma once

#include <optional>
#include <string>

#include "draw/placement.h"

// What a draw record says of the scene itself.
struct ownsettings {
  const float* translation = nullptr;  // three floats, or null for none
  const float* scale = nullptr;        // three floats, or null for 1
  const float* rotation = nullptr;     // four floats, or null for none
  const char* fx = nullptr;            // the "fx" or else "effect" option
  const char* src = nullptr;
  const char* tx = nullptr;
  float factor = 1.0f;
  int alpha = 255, red = 255, green = 255, blue = 255;
};

struct standing {
  matrix frame;                        // the scene's frame on the picture's (projection.h)
  std::optional<std::string> effect;   // none: the neutral look (looks.h)
  float effectfactor = 1.0f;           // the factor of the scene whose effect it is
  std::optional<std::string> tx;       // its own "tx", else the nearest of its parents'
  std::optional<std::string> texture;  // what it is drawn with: tx, else the bound texture
  float tint[4] = {1, 1, 1, 1};        // alpha, red, green, blue, from 0 to 1
};

// How a scene stands inside parent (null: drawn from outside), with bound the texture on
// stage 0 as it is drawn (none when none is bound).
standing standin(const standing* parent, const ownsettings& own,
                 const std::optional<std::string>& bound);
