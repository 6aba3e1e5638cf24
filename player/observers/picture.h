// What the last frame showed, kept from the host's records: the text lines, the captions,
// the scenes drawn and the textures bound. The console draws it and the snapshot writes it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "player/run/observer.h"

struct drawnline {
  std::string on;  // "small", "large", "plain" or the label of the scene it was drawn on
  int x = 0, y = 0;
  unsigned argb = 0;
  std::string text;
};

struct drawncaption {
  std::string text;
  std::string scene;  // who showed it
};

struct drawnscene {
  std::string scene;  // the label
  std::optional<std::string> fx, tx;
  float translation[3] = {0, 0, 0};
  float scale[3] = {1, 1, 1};
};

struct boundtexture {
  int stage = 0;
  std::optional<std::string> texture;  // none: the stage was cleared
};

struct frameview {
  int frame = 0;  // 0 before the first frame
  double clock = 0.0;
  std::vector<drawnline> lines;
  std::vector<drawncaption> captions;
  std::vector<drawnscene> scenes;  // in the order drawn
  std::vector<boundtexture> textures;
};

// Keeps the picture of the last frame. A frame starts a new picture; so does a command that
// draws (render), but one that draws nothing (a key) leaves the last picture standing.
class picture : public observer {
 public:
  void take(const record& r) override;
  void begin(const command& c, int line) override;
  void frame(int n, double clock) override;
  const frameview& last() const { return view; }

 private:
  void restart(int n, double clock);
  frameview view;
  bool fresh = false;  // a command began: its first drawing replaces the picture
};
