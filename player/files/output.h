// The files the player writes (the trace, the record, the snapshot), and telling whether two
// names are the same file.
#pragma once

#include <fstream>
#include <string>

// An output file. A regular file, or one that does not exist yet, is written as a fresh file
// beside it ("NAME.partial-PID") and renamed into place by commit, so that the file that
// stood there stays whole until the new one is; a link is followed, and the file it names is
// replaced. A device or a pipe (/dev/null, /dev/stdout) is written directly.
class outputfile {
 public:
  outputfile() = default;
  outputfile(const outputfile&) = delete;
  outputfile& operator=(const outputfile&) = delete;
  // Removes the fresh file, unless it was committed.
  ~outputfile();

  // Opens what path is written through; false, with error, when it cannot be written (a
  // missing folder, a folder as path).
  bool open(const std::string& path, std::string& error);
  std::ostream& stream() { return out; }
  // Writes out what is pending and puts the file in place; false, with error, when it could
  // not be written (the file that stood there then stays).
  bool commit(std::string& error);
  // The fresh file being written, or empty when the output is written directly.
  const std::string& partial() const { return fresh; }

 private:
  void discard();
  std::ofstream out;
  std::string target;  // where the file goes (a link followed)
  std::string fresh;
};

// Whether the files at a and b are one file: for two that exist, the same file however
// named (a link, another spelling); otherwise the same name once made absolute and plain.
bool samefile(const std::string& a, const std::string& b);

// Whether path names a regular file, following links.
bool regularfile(const std::string& path);
