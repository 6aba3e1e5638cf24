// The files the player writes (the trace, the record, the snapshot, the pictures), and telling
// whether two names are the same file.
#pragma once

#include <ostream>
#include <string>

#include "player/files/sink.h"

// An output file. A regular file, or one that does not exist yet, is written as a fresh file
// beside it ("NAME.partial-PID", the name cut where that would be longer than the file system
// takes) and renamed into place by commit, so that the file that stood there stays whole until
// the new one is. A link is followed to the file it names, also when that file is not there
// yet, and that file is replaced; the link stays. A device or a pipe (/dev/null, /dev/stdout,
// on Windows NUL and CON) is written directly.
class outputfile {
 public:
  outputfile() = default;
  outputfile(const outputfile&) = delete;
  outputfile& operator=(const outputfile&) = delete;
  // Removes the fresh file, unless it was committed or kept.
  ~outputfile();

  // Opens what path is written through; false, with error (the system's reason where it gives
  // one), when it cannot be written: a missing folder, a folder as path, a read-only file, a
  // name longer than the file system takes, a loop of links.
  bool open(const std::string& path, std::string& error);
  std::ostream& stream() { return out; }
  // Writes out what is pending and puts the file in place; false, with error, when it could
  // not be written (the file that stood there then stays). When only the last step failed,
  // putting it in place (on Windows while another program holds the file open), the fresh
  // file is whole: it is kept, and error says where.
  bool commit(std::string& error);
  // The fresh file being written, or empty when the output is written directly.
  const std::string& partial() const { return fresh; }

 private:
  void discard();
  filesink sink;
  std::ostream out{&sink};
  std::string target;  // where the file goes (links followed)
  std::string fresh;
};

// Whether the files at a and b are one file: for two that exist, the same file however named
// (a link, another spelling); otherwise the same name once links are followed and the names
// made absolute and plain (on Windows whatever the case of their letters).
bool samefile(const std::string& a, const std::string& b);

// Whether path names a regular file, following links.
bool regularfile(const std::string& path);

// The file that path names once every link on the way is followed (path itself when it is no
// link); false, with error, for a loop of links or a link that cannot be read.
bool followlinks(const std::string& path, std::string& followed, std::string& error);
