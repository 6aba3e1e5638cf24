// The frame model: what the last frame showed, gathered from the host's records, as the
// drawing of a frame needs it. The console shows it, the snapshot writes it as SVG and the
// drawn frame draws it: the host's world (host/draw/world.h: the hall that the shared settings
// dress, and the walker), the text lines (at their x and y, in the font of their text scene,
// host/draw/textlayout.h), the captions, the scenes drawn and the textures bound, each kept as
// the host recorded it.
//
// Each scene drawn comes with its draw record and with how it stands in the frame by the
// host's one rule (host/draw/standing.h): the scene it is drawn inside, its frame on the
// picture (its placement nested in its parent's, or its place on the host's stage,
// host/draw/stage.h), its effect, texture and tint.
// A frame begins with no texture bound; a texture record binds one for the scenes drawn
// after it. The world lasts from frame to frame: a setting changes it when it is written.
#pragma once

#include <vector>

#include "draw/standing.h"
#include "draw/world.h"
#include "player/observers/reusedlist.h"
#include "player/run/observer.h"

// The record, the parent and the texture bound come with the scene's draw record; the rest is
// worked out when the picture is asked for (framemodel::last).
struct drawnscene {
  drawof<keptext> drawn;  // its record
  int parent = -1;        // the index in the frame's scenes of the scene it stands in, or -1
  keptext bound;          // the texture bound on stage 0 as it was drawn
  standing stands;        // by the host's rule, from its record and its parent's
  // Where the host's content stands: on the stage (its place there, or -1); for a slide set,
  // the index in the frame's scenes of its current slide (-1 when that slide is not drawn);
  // whether the stage's spotlight is on it.
  int stageplace = -1;
  int currentslide = -1;
  bool spotlit = false;
  const std::string& label() const { return drawn.scene.str(); }
};

// The lists are refilled in their own room at every picture (reusedlist), so that keeping
// frame after frame allocates nothing once they have been as long.
struct frameview {
  int frame = 0;  // 0 before the first frame
  double clock = 0.0;
  worldstate world;
  reusedlist<messageof<keptext>> lines;
  reusedlist<displayof<keptext>> captions;
  reusedlist<drawnscene> scenes;  // in the order drawn, each after the scene it stands in
  reusedlist<textureof<keptext>> textures;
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
  // The picture, each scene standing where the host's rule puts it.
  const frameview& last() const;
  // Counts the pictures begun: it changes whenever the picture starts afresh, so that who
  // draws it can tell a picture already drawn.
  unsigned long version() const { return begun; }

 private:
  void restart(int n, double clock);
  // Stands every scene, once the scenes drawn so far are known: the stage's places depend on
  // how many the frame shows.
  void place() const;
  mutable frameview view;
  mutable bool placed = true;       // whether every scene drawn has its standing
  mutable std::vector<int> staged;  // while placing: the scenes on the stage, in order
  unsigned long begun = 0;
  bool fresh = false;     // a command began: its first drawing replaces the picture
  std::vector<int> open;  // the scenes being drawn, by depth
  keptext stage0;         // the texture bound on stage 0
};
