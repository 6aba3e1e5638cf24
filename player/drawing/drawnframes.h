// Draws each frame once its picture is whole: when the next frame or command begins, or the
// run ends, and at once when a front or a picture asks (drawnow). A picture is drawn once;
// a frame the device could not draw (lost) is tried again at the next of these.
//
// It must hear of a frame or a command before the picture does, which starts afresh then:
// add it to the observers ahead of the picture.
#pragma once

#include "player/drawing/drawing.h"
#include "player/observers/framemodel.h"

class drawnframes : public observer {
 public:
  drawnframes(const framemodel& shown, drawing& on) : shown(shown), on(on) {}
  void take(const record&) override {}
  void begin(const command&, int) override { drawnow(); }
  void frame(int, double) override { drawnow(); }
  void finish() override { drawnow(); }
  // Draws the picture as it stands unless it is drawn already; true when it is drawn.
  bool drawnow();
  // Draws it again at the next drawnow, as something the drawing shows has changed.
  void redraw() { drawn = false; }
  drawing& device() { return on; }

 private:
  const framemodel& shown;
  drawing& on;
  bool drawn = false;
  unsigned long version = 0;  // the picture's version last drawn
};
