/*
 * Keeps a separate sum for each of the three low channels of a block, then packs the rounded
 * averages into one pixel.
 */
#include "manual/shrink.h"

std::vector<std::uint32_t> shrunk(const std::vector<std::uint32_t>& frame, int width, int height,
                                  int by) {
  const int w = width / by, h = height / by;
  const std::uint32_t block = static_cast<std::uint32_t>(by) * static_cast<std::uint32_t>(by);
  std::vector<std::uint32_t> small(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint32_t sums[3] = {0, 0, 0};
      for (int dy = 0; dy < by; ++dy)
        for (int dx = 0; dx < by; ++dx) {
          const std::uint32_t p = frame[static_cast<size_t>(y * by + dy) * width + x * by + dx];
          for (int c = 0; c < 3; ++c) sums[c] += (p >> (8 * c)) & 0xffu;
        }
      std::uint32_t averaged = 0;
      // Adding half a block before dividing rounds to the nearest: with by 2, a sum of 10 gives
      // (10 + 2) / 4 = 3, not 2.
      for (int c = 0; c < 3; ++c) averaged |= ((sums[c] + block / 2) / block) << (8 * c);
      small[static_cast<size_t>(y) * w + x] = averaged;
    }
  return small;
}
