// The frame model: what the last frame showed, gathered from the host's records, as the
// drawing of a frame needs it. The console shows it, the snapshot writes it as SVG and the
// drawn frame draws it: the text lines (at their x and y, in the font of their text scene,
// host/draw/textlayout.h), the captions, the scenes drawn and the textures bound, each kept as
// the host recorded it.
//
// Each scene drawn comes with its draw record and with how it stands in the frame by the
// host's one rule (host/draw/standing.h): the scene it is drawn inside, its frame on the
// picture (its placement nested in its parent's), its effect, texture and tint.
// A frame begins with no texture bound; a texture record binds one for the scenes drawn
// after it.
#pragma once

#include <vector>

#include "draw/standing.h"
#include "player/run/observer.h"

struct drawnscene {
  drawof<keptext> drawn;  // its record
  int parent = -1;        // the index in the frame's scenes of the scene it stands in, or -1
  keptext bound;          // the texture bound on stage 0 as it was drawn
  standing stands;        // by the host's rule, from its record and its parent's
  const std::string& label() const { return drawn.scene.str(); }
};

struct frameview {
  int frame = 0;  // 0 before the first frame
  double clock = 0.0;
  std::vector<messageof<keptext>> lines;
  std::vector<displayof<keptext>> captions;
  std::vector<drawnscene> scenes;  // in the order drawn, each after the scene it stands in
  std::vector<textureof<keptext>> textures;
};

// Keeps the picture of the last frame. A frame starts a new picture; so does a command that
// draws (render), but one that draws nothing (a key) leaves the last picture standing. The
// picture is whole once the frame's drawing is over: when the next frame or command begins,
// or the run ends.
class framemodel : public observer {
 public:
  void take(const record& r) override;
  void begin(const command& c, int line) override;
  void frame(int n, double clock) override;
  const frameview& last() const { return view; }
  // Counts the pictures begun: it changes whenever the picture starts afresh, so that who
  // draws it can tell a picture already drawn.
  unsigned long version() const { return begun; }

 private:
  void restart(int n, double clock);
  void drawn(const drawof<const char*>& d);
  frameview view;
  unsigned long begun = 0;
  bool fresh = false;     // a command began: its first drawing replaces the picture
  std::vector<int> open;  // the scenes being drawn, by depth
  keptext stage0;         // the texture bound on stage 0
};
