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
  int slide = 0;
  float fraction = 0;
  contentface face = contentface::card;
  const char* lines = nullptr;
  const char* picture = nullptr;
  int count = 0;
  float y = 0;
};

// The record that d describes.
inline drawof<const char*> drawn(const drawrecord& d) {
  return {d.scene,      d.fx,    d.tx,       {d.x, d.y, 0}, {d.size, d.size, d.size},
          {0, 0, 0, 0}, d.depth, d.kind,     d.mesh,        nullptr,
          1.0f,         d.alpha, 255,        255,           255,
          d.slide,      false,   d.fraction, d.face,        d.lines,
          d.picture,    d.count};
}

// Hands the record that d describes to to.
inline void take(listener& to, const drawrecord& d) {
  to.take(drawn(d));
}
