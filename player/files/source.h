// Reading the player's input files (the script, the catalogue), so that a read error is told
// apart from the end of the text, and a stop signal ends a wait for more of it.
#pragma once

#include <cstddef>
#include <streambuf>
#include <string>

// A stream buffer over standard input, or a file it opens. A read error throws from
// underflow, so that an istream reading it turns on badbit instead of taking the error for
// the end; error() then says what went wrong. A read that waits (a pipe, a terminal) gives
// what has come so far, so that a script runs each line as it comes, and it waits no longer
// once a stop signal has come (that read then fails: "Interrupted system call").
class filesource : public std::streambuf {
 public:
  filesource();  // standard input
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
  int descriptor;
  bool owned = false;
  std::string failure;
  char buffer[4096];
};

enum class wholeread { read, toolong, failed };

// Reads all that source gives into text, at most limit bytes.
wholeread readwhole(filesource& source, size_t limit, std::string& text);
