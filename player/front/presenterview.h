// The presenter's view: what the person at the keyboard sees beside the audience's program
// output, laid out on a picture of 1024 by 768 pixels, the same for every platform that draws
// it (the Windows build draws it through the device, the frame itself in its box):
//
//   the program's frame, scaled down, at the top left, the labels over it when asked;
//   beside it, large, the time elapsed since the start (a key resets it) and the clock, then
//   the frames per second and the frames dropped, whether a record is written and where, and the
//   front's own keys;
//   under it the status line and the mode the scene is in, that mode's keys with what each
//   does (the help every live front shows), the key line, the shared settings changed lately,
//   and a note (a picture written, a folder that cannot be written).
#pragma once

#include <string>
#include <vector>

#include "draw/projection.h"
#include "draw/textlayout.h"
#include "player/observers/framemodel.h"

struct presenterinfo {
  std::string status;                // the status lines the scene draws on itself, joined
  std::vector<std::string> help;     // the mode's help (modehelp.h)
  std::string keyline;               // the host's key line
  std::vector<std::string> changed;  // "name=value", the newest first
  double elapsed = 0.0;              // seconds since the start, or since the key reset it
  std::string clock;                 // the time of day, "HH:MM:SS"
  double rate = 0.0;                 // frames per second
  long long dropped = 0;             // frames the live run could not draw in their time
  std::string record;                // "recording to FILE", or why not; empty: none
  std::vector<std::string> keys;     // the front's keys (keyboard.h's keyhelp)
  std::string note;
};

struct presenterline {
  int x, y;  // its top left corner
  const font* f;
  unsigned argb;
  std::string text;
};

struct presenterpicture {
  picturebox frame;  // where the program's frame stands, scaled to its width
  std::vector<presenterline> lines;
};

// Where each part of the view stands; every line lies wholly inside the picture and none over
// another or over the frame.
presenterpicture presenterlayout(const presenterinfo& info);

// Where the program's frame stands in a window whose inside is width by height pixels (a whole
// screen with --fullscreen): as large as it fits at 4:3, centred, in whole pixels; the rest are
// the bars beside it (a wider screen) or over and under it (a taller one).
picturebox programbox(int width, int height);

// The status lines of a frame: the lines that a scene drew on itself (not on the host's text
// scenes "small", "plain" and "large"), in order, joined by two blanks.
std::string statuslines(const frameview& view);

// A time of day, "HH:MM:SS", from seconds since midnight; an elapsed time "M:SS", or "H:MM:SS"
// from an hour on.
std::string timeofday(double seconds);
std::string elapsedtime(double seconds);
