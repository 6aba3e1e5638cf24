// The lines of a text that a catalogue names (text NAME PATH): a UTF-8 file, made into the
// host's 8-bit text, each character its Latin-1 byte, as the trace, the sketch and the drawn
// frame read the host's texts (and as a UTF-16 script's characters are taken).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The longest text file, in bytes: far more than a panel shows.
constexpr size_t maxtextbytes = 65536;

// The lines of the UTF-8 text, one a line: a byte order mark before it skipped, each line end
// (LF or CR LF) a LF and the last one dropped, each character its Latin-1 byte. False, with
// why naming the line, for bytes that are not UTF-8, a NUL (no host text holds one) or a
// character beyond U+00FF.
bool latin1lines(std::string_view utf8, std::string& lines, std::string& why);

// The lines of the text file at path; false, with why, when it cannot be read, is longer
// than maxtextbytes or is not such a text.
bool readtextlines(const std::string& path, std::string& lines, std::string& why);
