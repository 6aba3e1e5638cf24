// The console's screen, drawn with ncurses from what the console gathered, from the top:
//
// - the title bar: scene, frame, clock, recording, Control held;
// - the frame: captions centred on its first row, each text line placed in proportion to
//   its x and y in the 1024 by 768 frame, in its colour;
// - the scenes drawn, with [fx=... tx=...] when they have them (2 rows, 3 on a terminal of
//   36 lines or more);
// - the last texture bound, the key line and the last event with its result;
// - the shared settings changed lately, the newest first;
// - the help of the current mode (2 rows, or 4);
// - the console's keys (2 rows); a note of the console (a snapshot written, a key not
//   understood) takes the first of them.
#pragma once

#include <string>
#include <vector>

#include "player/observers/framemodel.h"

struct screencontent {
  const frameview* view = nullptr;
  std::string title;
  std::string keyline;
  std::string lastevent;
  std::vector<std::string> changed;  // "name=value", the newest first
  std::vector<std::string> help;
  std::vector<std::string> keys;
  std::string note;
};

// Starts the colours that text lines are drawn in (after the terminal is open).
void startcolours();
void drawscreen(const screencontent& content);
