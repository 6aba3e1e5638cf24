// Recording: the host reports what a frame shows and what the scenes change to one listener
// (the player's trace writer, or a test). With nobody listening, nothing is built.
#pragma once

#include "platform/api.h"

enum class recordop {
  declare,  // name, text: the prototype's class (null for a null prototype)
  message,  // scene: the text scene drawn on; x, y, argb, text
  display,  // scene, text
  texture,  // x: the stage; text: the texture's label (null for none)
  draw,     // scene, fx, tx, translation, scale, rotation, and what the drawing needs (below)
  ds,       // name, value
  cm,       // name, text
  exec,     // text
  begin,    // scene: render_begin
  end,      // scene: render_end
};

// What the host draws a scene as (draw records): its own mesh, a shader whose effect its
// parts are drawn under, a scene of the host's content (a panel: lectures, texts, slide sets,
// particle layers, the numbered scenes), an image (the layout's panels), or nothing of its
// own (other: the scenes that only compose others, the plug-ins' among them).
enum class scenekind { other, mesh, shader, content, image };

// The record's texts are valid only while the listener's take runs.
//
// A draw record also tells, for the drawing: depth, how many scenes it is drawn inside in
// this frame (0 for the scene drawn from outside: its parent is the last scene drawn before
// it at depth - 1); kind; name, a mesh's own name ("knot" for "mesh:knot"); text, the scene's
// "src" option (the effect the morph's shaders name); the scene's factor, alpha, red, green
// and blue; and its slide number.
struct record {
  recordop op;
  const char* scene = nullptr;
  const char* name = nullptr;
  const char* text = nullptr;
  const char* fx = nullptr;
  const char* tx = nullptr;
  int x = 0;
  int y = 0;
  unsigned argb = 0;
  int value = 0;
  const float* translation = nullptr;
  const float* scale = nullptr;
  const float* rotation = nullptr;
  int depth = 0;
  scenekind kind = scenekind::other;
  float factor = 1.0f;
  int alpha = 255, red = 255, green = 255, blue = 255;
  int slide = 0;
};

LUMO_API const char* recordname(recordop op);

class LUMO_API listener {
 public:
  virtual ~listener();
  virtual void take(const record& r) = 0;
};

// The one listener, or null.
extern LUMO_API listener* recordlistener;
LUMO_API void listen(listener* l);
inline bool recording() {
  return recordlistener != nullptr;
}
inline void emit(const record& r) {
  if (recordlistener) recordlistener->take(r);
}
