#include "player/files/pictureheader.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace {

constexpr std::string_view notapicture = "it is not a PNG, JPEG or BMP picture";

// Reads count bytes; false at the end of the file before them.
bool bytes(std::istream& in, unsigned char* to, size_t count) {
  in.read(reinterpret_cast<char*>(to), static_cast<std::streamsize>(count));
  return static_cast<size_t>(in.gcount()) == count;
}

uint32_t bigendian(const unsigned char* b, int count) {
  uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | b[i];
  return value;
}

uint32_t littleendian(const unsigned char* b, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | b[i];
  return value;
}

// A file that starts as the format does but ends, or breaks its form, before its size.
bool damaged(const char* format, std::string& why) {
  why = std::string("it is a ") + format + " picture cut short or damaged before its size";
  return false;
}

// The signature's bytes after the two that told the format, then IHDR, which comes first.
bool png(std::istream& in, picturesize& size, std::string& why) {
  static constexpr unsigned char rest[6] = {0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a};
  std::array<unsigned char, 6 + 16> b;
  if (!bytes(in, b.data(), b.size())) return damaged("PNG", why);
  if (!std::equal(rest, rest + 6, b.begin()) || bigendian(&b[6], 4) != 13 ||
      std::string_view(reinterpret_cast<const char*>(&b[10]), 4) != "IHDR") {
    why = notapicture;
    return false;
  }
  const uint32_t width = bigendian(&b[14], 4), height = bigendian(&b[18], 4);
  // PNG's own bound on a side, 2^31 - 1; far past mostclaimedside in any case.
  size = {static_cast<int>(std::min<uint32_t>(width, 0x7fffffff)),
          static_cast<int>(std::min<uint32_t>(height, 0x7fffffff))};
  return true;
}

// The segments after the start of image, up to the frame header (a SOF marker: 0xC0 to 0xCF
// but for 0xC4, 0xC8 and 0xCC), which gives the size; each other segment is skipped by its
// length.
bool jpeg(std::istream& in, picturesize& size, std::string& why) {
  size_t read = 2;
  for (;;) {
    unsigned char marker = 0;
    // A marker is 0xFF and its code, after any number of 0xFF fill bytes.
    if (!bytes(in, &marker, 1) || marker != 0xff) return damaged("JPEG", why);
    do {
      if (!bytes(in, &marker, 1)) return damaged("JPEG", why);
      ++read;
    } while (marker == 0xff);
    if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) continue;  // no length of its own
    if (marker == 0xd9 || marker == 0xda) {  // the end, or the scan, before any frame header
      why = "it is a JPEG picture without a frame header";
      return false;
    }
    unsigned char length[2];
    if (!bytes(in, length, 2)) return damaged("JPEG", why);
    const uint32_t payload = bigendian(length, 2);
    if (payload < 2) return damaged("JPEG", why);
    read += 2 + payload;
    if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
      unsigned char frame[5];  // precision, height, width
      if (payload < 7 || !bytes(in, frame, 5)) return damaged("JPEG", why);
      size = {static_cast<int>(bigendian(&frame[3], 2)), static_cast<int>(bigendian(&frame[1], 2))};
      return true;
    }
    if (read > mostjpegheader) {
      why = "it is a JPEG picture whose frame header is not within its first " +
            std::to_string(mostjpegheader) + " bytes";
      return false;
    }
    in.ignore(payload - 2);
    if (static_cast<uint32_t>(in.gcount()) != payload - 2) return damaged("JPEG", why);
  }
}

// The file header's other 12 bytes, then the bitmap header: its size, then the width and
// height, 16-bit in the oldest header (12 bytes long), else 32-bit and signed (a negative
// height is a picture stored from the top down).
bool bmp(std::istream& in, picturesize& size, std::string& why) {
  std::array<unsigned char, 12 + 12> b;
  if (!bytes(in, b.data(), b.size())) return damaged("BMP", why);
  const uint32_t header = littleendian(&b[12], 4);
  if (header == 12) {
    size = {static_cast<int>(littleendian(&b[16], 2)), static_cast<int>(littleendian(&b[18], 2))};
    return true;
  }
  if (header < 16 || header > 124) {
    why = notapicture;
    return false;
  }
  auto side = [](uint32_t raw) {
    const int64_t value = static_cast<int32_t>(raw);
    return static_cast<int>(std::min<int64_t>(value < 0 ? -value : value, 0x7fffffff));
  };
  size = {side(littleendian(&b[16], 4)), side(littleendian(&b[20], 4))};
  return true;
}

}  // namespace

bool readpictureheader(std::istream& in, pictureheader& header, std::string& why) {
  unsigned char start[2];
  if (!bytes(in, start, 2)) {
    why = notapicture;
    return false;
  }
  bool read = false;
  if (start[0] == 0x89 && start[1] == 0x50) {
    header.format = pictureformat::png;
    read = png(in, header.size, why);
  } else if (start[0] == 0xff && start[1] == 0xd8) {
    header.format = pictureformat::jpeg;
    read = jpeg(in, header.size, why);
  } else if (start[0] == 'B' && start[1] == 'M') {
    header.format = pictureformat::bmp;
    read = bmp(in, header.size, why);
  } else {
    why = notapicture;
  }
  if (!read) return false;
  const picturesize s = header.size;
  if (s.width <= 0 || s.height <= 0) {
    why =
        "it claims no pixels (" + std::to_string(s.width) + " by " + std::to_string(s.height) + ")";
    return false;
  }
  if (s.width > mostclaimedside || s.height > mostclaimedside) {
    why = "it claims " + std::to_string(s.width) + " by " + std::to_string(s.height) +
          " pixels, more than " + std::to_string(mostclaimedside) + " on a side";
    return false;
  }
  return true;
}
