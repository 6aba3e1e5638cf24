// Picture files made by the tests: the first bytes of a PNG, a JPEG and a BMP that claim a
// size (all that the catalogue reads of a picture), and whole BMP pictures of known pixels
// (which WIC decodes on Windows).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// A PNG's signature and its IHDR chunk (8-bit RGB), claiming width by height pixels.
std::string pngheader(uint32_t width, uint32_t height);

// A JPEG's start of image, an APP0 segment and a baseline frame header claiming width by
// height pixels.
std::string jpegheader(uint16_t width, uint16_t height);

// A whole 24-bit BMP picture, stored bottom up, each pixel 0xRRGGBB as colour(x, y) gives it
// (x from the left, y from the top).
std::string bmppicture(int width, int height, const std::function<uint32_t(int x, int y)>& colour);
