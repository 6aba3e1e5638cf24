// A draw record as the host sends one, for the tests of the frame model and what reads it: a
// scene at depth, moved by x along the x axis and scaled by size on every axis, unturned.
#pragma once

#include "lumo/record.h"

struct drawrecord {
  const char* scene;
  int depth = 0;
  float x = 0, size = 1;
  scenekind kind = scenekind::other;
  const char* mesh = nullptr;  // a host mesh's own name
  const char* fx = nullptr;
  const char* tx = nullptr;
  int alpha = 255;
};

// Hands the record that d describes to to.
inline void take(listener& to, const drawrecord& d) {
  const float place[3] = {d.x, 0, 0}, scale[3] = {d.size, d.size, d.size}, turn[4] = {};
  record r{recordop::draw};
  r.scene = d.scene;
  r.depth = d.depth;
  r.kind = d.kind;
  r.name = d.mesh;
  r.fx = d.fx;
  r.tx = d.tx;
  r.translation = place;
  r.scale = scale;
  r.rotation = turn;
  r.alpha = d.alpha;
  to.take(r);
}
