// The simulation's random generator: seeded, so that one seed gives one run.
#pragma once

#include <cstdint>
#include <random>

#include "platform/api.h"

class LUMO_API generator {
 public:
  explicit generator(uint64_t seed = 1) : engine(seed) {}
  void seed(uint64_t value) { engine.seed(value); }
  // Uniform in [0, 1).
  double uniform();
  // Exponentially distributed with the given mean; never negative.
  double exponential(double mean);
  // Uniform integer in [lo, hi], both ends included; lo when hi < lo.
  int between(int lo, int hi);

 private:
  std::mt19937_64 engine;
};
