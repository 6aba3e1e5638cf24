// The player's command line: qem-player [options] [SCRIPT].
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct playeroptions {
  std::optional<std::string> plugins;  // default: the player's ../lib
  std::optional<std::string> catalog;  // a file, or "none"; default: the embedded catalogue
  std::string scene = "dossier/sample";
  std::optional<std::string> trace;  // a file, or "-" for standard output
  uint64_t seed = 1;
  double step = 1.0 / 60.0;
  long long frames = 0;
  std::optional<std::string> record;    // the session's commands as a script
  std::optional<std::string> snapshot;  // an SVG picture of the last frame
  std::optional<std::string> png;       // the folder of the PNG pictures
  bool console = false;
  bool window = false;
  bool presenter = false;  // the program's window and the presenter's
  int fullscreen = 0;      // the monitor the program covers (1 the primary); 0: a window
  bool labels = false;     // the scenes' labels drawn over the drawn frame (the presenter's)
  bool help = false;
  std::optional<std::string> script;  // a file, or "-" for standard input
  bool noarguments = false;           // none at all, as a double-click on the program starts it
};

// Reads argv. On an unknown option, a missing or bad value or a second SCRIPT it returns
// false and error says what is wrong.
bool readcommandline(int argc, const char* const* argv, playeroptions& out, std::string& error);

// The text of --help.
std::string usage();
