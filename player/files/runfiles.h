// The files a run reads and writes, as the options name them: an output that is one of the
// inputs, or another output, is refused before anything is written, and the outputs (the
// trace unless it goes to standard output, the record, the snapshot) are opened at once and
// put in place when the run is over.
#pragma once

#include <string>
#include <vector>

#include "player/files/output.h"
#include "player/script/commandline.h"

// Whether every output that o names is a file of its own: not the script, the catalogue, a
// plug-in module in plugins, standard input or standard output, nor another output. If not,
// error names the two.
bool distinctfiles(const playeroptions& o, const std::string& plugins, std::string& error);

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
