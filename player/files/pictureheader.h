// What a picture file claims to be, read from its first bytes: PNG, JPEG or BMP, and its size
// in pixels. Nothing is decoded, so that every platform refuses the same files: the Linux
// build, which draws no pictures, refuses what the Windows build would not load.
#pragma once

#include <istream>
#include <string>

#include "draw/picturesize.h"

enum class pictureformat { png, jpeg, bmp };

struct pictureheader {
  pictureformat format = pictureformat::png;
  picturesize size;
};

// How far into a JPEG file its frame header (the segment that gives its size) may stand: past
// the metadata a camera or an editor writes before it, which is far less.
constexpr size_t mostjpegheader = 4 << 20;

// Reads the format and the size of the picture that in starts with. False, with why, when it
// is none of the three (or is cut short before its size), claims no pixels, or claims more
// than mostclaimedside on a side (draw/picturesize.h).
bool readpictureheader(std::istream& in, pictureheader& header, std::string& why);
