// The panel prototype of the layout scene: a plain host image scene, so that its create
// makes new image scenes.
#pragma once

#include "qem/scenes.h"

class layoutimage : public image {
 public:
  explicit layoutimage(const char* options) : image(options) {}
  ~layoutimage() override = default;
};
