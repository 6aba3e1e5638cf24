// Writing a picture as a PNG file through WIC (windowscodecs), which every Windows has.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes width by height pixels (rows from the top, each pixel 0xXXRRGGBB) to path as a
// 24-bit PNG. The file is written under a name of its own and then put in place, so that a
// failure leaves no half-written picture. False, with error, when it cannot be written.
bool writepngfile(const std::string& path, int width, int height,
                  const std::vector<std::uint32_t>& pixels, std::string& error);
