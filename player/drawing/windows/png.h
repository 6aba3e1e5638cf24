// Writing a picture as a PNG file through WIC (windowscodecs), which every Windows has.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes width by height pixels (rows from the top, each pixel 0xXXRRGGBB) to path as a
// 24-bit PNG, as the player writes its other files (player/files/output.h): beside its place
// first and then renamed into it, so that a failure leaves no half-written picture. False,
// with error, when it cannot be written.
bool writepngfile(const std::string& path, int width, int height,
                  const std::vector<std::uint32_t>& pixels, std::string& error);
