// Where a scene's parts stand: one row per part slot, asserted whole.
#pragma once

#include <span>

#include "qem/dxscene.h"

// A part slot's scene as its label names it, with its translation, scale and rotation.
struct placement {
  int slot;
  const char* label;
  float place[3];
  float size[3];
  float turn[4];
};

// Expects every row's part in its slot, placed as the row says.
void expectplacements(dxscene& scene, std::span<const placement> rows);
