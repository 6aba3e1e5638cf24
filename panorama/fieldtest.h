// What the two field tests share: one object of this class, made with the scene and its
// twin's literals, carries the scene's own fields and runs the steps of its construction,
// loading, restore, event handling and frame. Each field-test class only forwards to it.
#pragma once

#include <cstdint>

#include "panorama/fieldtwin.h"
#include "qem/scenes.h"

// A text option shown on screen, and its twin that keeps the load-time text.
struct fieldtext {
  const char* shown;  // "text:head", "text:scroll:1", "text:scroll:2"
  const char* kept;   // the same name with ":x"
};

inline constexpr fieldtext headtext = {"text:head", "text:head:x"};
inline constexpr fieldtext scroll1text = {"text:scroll:1", "text:scroll:1:x"};
inline constexpr fieldtext scroll2text = {"text:scroll:2", "text:scroll:2:x"};

struct scrollline;

class fieldtest {
 public:
  // The scene's construction after its panorama base: parts, title, caption, the first
  // activation 20 time units on, its end and composed.
  fieldtest(panorama& scene, const fieldtwin& twin);

  int load();
  int restore();
  int handle(const char* kind, const char* value);
  int render();

  // The scene's own fields. Before the first load they are all 0 (nothing is drawn where it
  // matters and the first-frame set-up waits for the load).
  int32_t headx = 0;       // x of the title line
  int32_t heady = 0;       // y of the title line
  int32_t rightedge = 0;   // where both scrolling lines start, and how far they repeat
  int32_t scroll1x = 0;    // current x of scrolling line 1
  int32_t scroll1y = 0;    // y of scrolling line 1
  int32_t speed1 = 0;      // pixels line 1 moves left per frame
  int32_t scroll2x = 0;    // current x of scrolling line 2
  int32_t scroll2y = 0;    // y of scrolling line 2
  int32_t speed2 = 0;      // pixels line 2 moves left per frame
  int32_t firstframe = 0;  // the next frame is the first one after loading

 private:
  // The frame's steps (fieldframe.cpp, fieldstages.cpp). setupstage runs the stage table's
  // row for the selection; ramp does its work on every frame on which the selection is 5.
  void setupstage();
  void ramp();
  void setupfirstframe();
  void drawlead(const scrollline& line, int32_t x, int32_t y);
  void moveline(const scrollline& line, int32_t& x, int32_t y, int32_t speed);

  panorama& scene;
  const fieldtwin& twin;
};
