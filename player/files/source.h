// Reading the player's input files (the script, the catalogue), so that a read error is told
// apart from the end of the text.
#pragma once

#include <cstddef>
#include <cstdio>
#include <streambuf>
#include <string>

// A stream buffer over a C stream: standard input, or a file it opens. A read error throws
// from underflow, so that an istream reading it turns on badbit instead of taking the error
// for the end; error() then says what went wrong.
class filesource : public std::streambuf {
 public:
  filesource() = default;  // standard input
  ~filesource() override;
  filesource(const filesource&) = delete;
  filesource& operator=(const filesource&) = delete;
  // Reads the file at path instead; false, with error(), when it cannot be opened (a folder
  // cannot).
  bool open(const std::string& path);
  const std::string& error() const { return failure; }

 protected:
  int_type underflow() override;

 private:
  std::FILE* file = stdin;
  bool owned = false;
  std::string failure;
  char buffer[4096];
};

enum class wholeread { read, toolong, failed };

// Reads all that source gives into text, at most limit bytes.
wholeread readwhole(filesource& source, size_t limit, std::string& text);
