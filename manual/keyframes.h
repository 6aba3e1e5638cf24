// The keys of the sample's key table (player/front/modehelp.h) drawn as the audience sees them,
// for the test that every key shows (tests/windows/everykey_test.cpp) and the picture manual
// (make manual), on Windows: each key is played in a session of its own, in-process, and its
// frame drawn through the player's Direct3D 9 drawing on the host's device (a display is
// needed: under wine, Xvfb).
//
// A key is played from one fixed start: the sample dossier on the default host after its start
// macro (a frame) and out of its macro mode (n), then what its row types first, then its mode's
// character; then the key, and 30 frames more. Beside it, the same without the key: the same
// frames at the same clock, so that only the key's change tells them apart (the knot turns and
// the captures move with the clock).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "player/drawing/windows/direct3ddrawing.h"
#include "player/front/modehelp.h"
#include "player/run/session.h"

// Frames are drawn 1024 by 768 pixels, rows from the top, each pixel 0xXXRRGGBB.
using pixels = std::vector<std::uint32_t>;

struct keyframes {
  pixels without;  // the frame without the key: its starting state, as long after
  pixels with;     // the frame after the key
};

// The frames drawn after the key, for the key's change to show (half a second).
inline constexpr int framesafterkey = 30;

class keyplayer {
 public:
  keyplayer();
  // Whether it can play and draw: the default catalogue was read and the host made a Direct3D
  // device; else why not.
  bool ready(std::string& why) const;
  // The keys of the table and the help's item for each, with the sample's alias table read
  // from a session on the default host (modehelp.h, keycases).
  struct tablekey {
    keycase key;
    std::string does;
  };
  std::vector<tablekey> keys();
  // The frames of k; false, with error, when a session cannot start or the frame cannot be
  // drawn.
  bool play(const keycase& k, keyframes& out, std::string& error);

 private:
  // The frame after the typed lines, from the fixed start.
  bool frameafter(const std::vector<std::string>& lines, pixels& out, std::string& error);
  startup host;         // the default host: the plug-ins' folder and the catalogue, read once
  std::string unready;  // why it cannot play, or empty
  std::unique_ptr<direct3ddrawing> drawing;
  std::map<std::string, pixels> starts;  // the frames without a key, by the lines typed
};
