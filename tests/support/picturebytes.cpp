/*
 * Builds pictures in memory by appending field after field to a string, high byte first for PNG
 * and JPEG, low byte first for BMP. The PNG and JPEG functions stop after the header that states
 * the size, while bmppicture goes on to write the pixels. Lengths and offsets are written as fixed
 * sums, so a change to the fields must change them too.
 */
#include "support/picturebytes.h"

namespace {

void bigendian(std::string& to, uint32_t value, int bytes) {
  // The highest of the bytes goes first: 0x0102 in 4 bytes becomes 00 00 01 02.
  for (int i = bytes - 1; i >= 0; --i) to += static_cast<char>((value >> (8 * i)) & 0xff);
}

void littleendian(std::string& to, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) to += static_cast<char>((value >> (8 * i)) & 0xff);
}

}  // namespace

std::string pngheader(uint32_t width, uint32_t height) {
  std::string png = "\x89PNG\r\n\x1a\n";
  bigendian(png, 13, 4);
  png += "IHDR";
  bigendian(png, width, 4);
  bigendian(png, height, 4);
  // The length is given because the literal holds zero bytes, at the first of which the string
  // would otherwise end.
  png += std::string("\x08\x02\x00\x00\x00", 5);  // depth, colour type, compression, ...
  bigendian(png, 0, 4);                           // a CRC the catalogue does not read
  return png;
}

std::string jpegheader(uint16_t width, uint16_t height) {
  std::string jpeg = "\xff\xd8";
  jpeg += "\xff\xe0";  // APP0, JFIF
  // A segment's length counts its own two bytes: 2 and the 14 below.
  bigendian(jpeg, 16, 2);
  jpeg += std::string("JFIF\0\x01\x01\x00\x00\x01\x00\x01\x00\x00", 14);
  jpeg += "\xff\xc0";  // the baseline frame header: precision, height, width, components
  // 2 for the length itself, 1 for precision, 2 and 2 for the size, 4 for the component part.
  bigendian(jpeg, 11, 2);
  jpeg += '\x08';
  bigendian(jpeg, height, 2);
  bigendian(jpeg, width, 2);
  jpeg += std::string("\x01\x01\x11\x00", 4);
  return jpeg;
}

std::string bmppicture(int width, int height, const std::function<uint32_t(int, int)>& colour) {
  // Rows are padded to a multiple of 4 bytes: a width of 3 has 9 bytes of pixels and a row of 12.
  const int row = (width * 3 + 3) & ~3;
  const uint32_t pixels = static_cast<uint32_t>(row * height);
  std::string bmp = "BM";
  littleendian(bmp, 14 + 40 + pixels, 4);
  littleendian(bmp, 0, 4);
  littleendian(bmp, 14 + 40, 4);
  littleendian(bmp, 40, 4);  // BITMAPINFOHEADER
  littleendian(bmp, static_cast<uint32_t>(width), 4);
  littleendian(bmp, static_cast<uint32_t>(height), 4);
  littleendian(bmp, 1, 2);   // planes
  littleendian(bmp, 24, 2);  // bits a pixel
  littleendian(bmp, 0, 4);   // no compression
  littleendian(bmp, pixels, 4);
  littleendian(bmp, 2835, 4);  // 72 dots an inch, across and down
  littleendian(bmp, 2835, 4);
  littleendian(bmp, 0, 4);
  littleendian(bmp, 0, 4);
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) littleendian(bmp, colour(x, y), 3);  // blue, green, red
    bmp.append(static_cast<size_t>(row - width * 3), '\0');
  }
  return bmp;
}
