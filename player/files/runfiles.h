// The files a run reads and writes, as the options name them: an output that is one of the
// inputs, or another output, is refused before anything is written, and the outputs (the
// trace unless it goes to standard output, the record, the snapshot) are opened at once and
// put in place when the run is over.
#pragma once

#include <string>
#include <vector>

#include "player/files/output.h"
#include "player/script/commandline.h"

// The files a run reads and writes as the options name them (plugins: the plug-ins' folder):
// the script, the catalogue, the plug-in modules, standard input and output, the trace, the
// record, the snapshot and the last picture of --png (last.png or its sketch last.svg).
class runfileset {
 public:
  runfileset(const playeroptions& o, const std::string& plugins);
  // Counts the files that the catalogue's entries read (its pictures and texts) among the
  // inputs.
  void alsoreads(const std::vector<std::string>& content);
  // Whether every output is a file of its own: not an input, nor another output. If not,
  // error names the two.
  bool distinct(std::string& error) const;
  // Whether a picture that a run writes at path (a snapshot, F2's) would be one of those
  // files; if so, error names both.
  bool picturefree(const std::string& path, std::string& error) const;

 private:
  struct namedfile {
    std::string what;  // what it is to the run ("the script tour.play")
    std::string path;
  };
  std::vector<namedfile> inputs, outputs;
  std::vector<namedfile> last;  // the last picture's two forms
};

struct outputs {
  outputfile trace, record, snapshot;

  // Opens the files that o names; false, with error, at the first that cannot be written.
  bool open(const playeroptions& o, std::string& error);
  // Puts each file in place; false, with a message in failures for each that could not be
  // written.
  bool commit(const playeroptions& o, std::vector<std::string>& failures);
  // What a crash would leave of the files being written, for its message.
  std::string crashnote() const;
};
