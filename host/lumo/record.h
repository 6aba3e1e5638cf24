// Recording: the host reports what a frame shows and what the scenes change to one listener
// (the player's trace writer, or a test). With nobody listening, nothing is built.
#pragma once

#include "platform/api.h"

enum class recordop {
  declare,  // name, text: the prototype's class (null for a null prototype)
  message,  // scene: the text scene drawn on; x, y, argb, text
  display,  // scene, text
  texture,  // x: the stage; text: the texture's label (null for none)
  draw,     // scene, fx, tx, translation, scale, rotation
  ds,       // name, value
  cm,       // name, text
  exec,     // text
  begin,    // scene: render_begin
  end,      // scene: render_end
};

// The record's texts are valid only while the listener's take runs.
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
