// A frame made small for the manual: each square block of pixels averaged into one, channel by
// channel and rounded to the nearest, so that the small picture is the same on every platform
// (an image library's scaler filters as its platform has it).
#pragma once

#include <cstdint>
#include <vector>

// width by height pixels (rows from the top, each 0xXXRRGGBB) made by times smaller on each
// side; width and height are multiples of by. The pixels' top bytes come out 0.
std::vector<std::uint32_t> shrunk(const std::vector<std::uint32_t>& frame, int width, int height,
                                  int by);
