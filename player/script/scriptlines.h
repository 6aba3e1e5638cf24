// The lines of a script as its reader takes them: bytes up to each line end (LF, or CR LF),
// UTF-8 with its byte order mark before the first line skipped, or after a UTF-16 byte order
// mark (LE or BE, as Notepad and PowerShell write "Unicode") each character as its Latin-1
// byte, the byte a UTF-8 script writes as \xHH.
#pragma once

#include <istream>
#include <string>

// The longest script line, in bytes (characters of a UTF-16 script) without its end: far more
// than a command needs, so that a file that is not a script (/dev/zero) is refused at its
// first line.
constexpr size_t maxscriptline = 65536;

class scriptlines {
 public:
  explicit scriptlines(std::istream& in) : in(in) {}

  enum class taken {
    line,           // a line
    end,            // the end of the script
    toolong,        // a line longer than maxscriptline (what follows is the next line)
    beyondlatin1,   // a UTF-16 line with a character beyond U+00FF (beyond())
    halfcharacter,  // a UTF-16 script that ends in half a character
    failed,         // the stream failed (a read error)
  };
  // The next line, without its end.
  taken next(std::string& line);
  // The first character beyond Latin-1 of the line last taken as beyondlatin1.
  char32_t beyond() const { return first; }

 private:
  enum class form { unknown, bytes, utf16le, utf16be };
  // The next byte of the stream (those read ahead first); false at its end.
  bool byte(unsigned char& b);
  // Reads a byte order mark at the start, if there is one.
  void readbyteordermark();
  // The next character: a byte, or a UTF-16 character (a surrogate pair as one); false at the
  // end, or with half set at half a character.
  bool character(char32_t& c, bool& half);
  std::istream& in;
  form encoding = form::unknown;
  std::string ahead;  // bytes read while looking for a byte order mark, not yet taken
  char32_t first = 0;
};
