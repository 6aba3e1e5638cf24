/*
 * Turns raw 64-bit engine draws into uniform, exponential and integer values.
 */
#include "lumo/generator.h"

#include <cmath>

double generator::uniform() {
  // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53 and exponential never
  // takes the logarithm of 0.
  return static_cast<double>(engine() >> 11) * 0x1.0p-53;
}

double generator::exponential(double mean) {
  return -mean * std::log1p(-uniform());
}

int generator::between(int lo, int hi) {
  if (hi <= lo) return lo;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
  return static_cast<int>(lo + static_cast<int64_t>(engine() % span));
}
