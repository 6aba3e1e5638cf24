// A run of the player under wine and Xvfb for the drawn-frame tests: it writes its frames as
// PNG (--png) into a folder of its own and its trace to standard output, and, when asked, the
// SVG sketch of its last frame. It is played the first time a test looks at it, so that a test
// (ctest runs each in a program of its own) plays only the runs it needs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "player/playerrun.h"
#include "windows/pixels.h"

class drawnrun {
 public:
  // name: what its files are called; options: the player's, besides the pictures and the trace.
  drawnrun(std::string name, std::vector<std::string> options, std::string script,
           bool sketched = false);
  // Whether it ran to its end and drew its frames on a device; else why not.
  ::testing::AssertionResult ready();
  const playerrun& played();
  // Its picture NAME.png (the snapshot NAME, or "last").
  image frame(const std::string& name);
  // The SVG sketch of its last frame.
  std::string sketch();

 private:
  std::string name;
  std::vector<std::string> options;
  std::string script;
  bool sketched;
  std::filesystem::path folder, sketchfile;
  std::optional<playerrun> run;
};

// The last trace record of op in a run before its command text, whose field (when one is
// named) has the text value; "" when there is none.
std::string lastbefore(const playerrun& run, const std::string& command, const std::string& op,
                       const std::string& field = "", const std::string& value = "");
// The number of a field in a trace line (0 when it has none).
double numberfield(const std::string& line, const std::string& field);
