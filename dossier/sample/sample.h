// The sample dossier: a presentation console that an operator steers from the keyboard. It
// gathers meshes, lectures, slides, texts, numbered scenes and a game as named children and
// shows, hides, selects, recolours and retextures them with one-character commands, typed in
// modes or replayed from macros.
#pragma once

#include "qem/dxscene.h"

class dossiersample : public dxscene {
 public:
  explicit dossiersample(const char* options);
  ~dossiersample() override;
  int operator()() override;
  int _load() override;
  int _render() override;
  int _restore() override;
  int handle(const char* kind, const char* value) override;

  // The alias table (with null) or a macro run (with a text); execute runs the macro that a
  // name denotes, replaying its characters through handle.
  int macros(const char* text);
  int execute(const char* name);

  // The command of the active mode for the character c of a "key" event. Returns false when
  // the mode has no commands.
  bool command(char c, const char* kind, const char* value);

  // Shared flags and children, through the alias table: toggleflag flips a shared flag,
  // togglechild shows or hides a child, and each select operation shows a child exclusively
  // in its slot (current, focus, lecture, walker) or hides it again.
  void toggleflag(const char* name);
  void togglechild(const char* name);
  void selectcurrent(const char* name);
  void selectfocus(const char* name);
  void selectlecture(const char* name);
  void selectwalker(const char* name);
  // The select family's one implementation, on the slot and in the order of a row of its
  // table (select.cpp).
  struct exclusiveslot;
  void selectexclusive(const exclusiveslot& how, const char* name);
  // The reset command: history saved as "last" when typed, switches on, every child hidden,
  // the standard flags set.
  void resetcommand();

  // The commands of each mode, one member per mode (the mode table in modes.cpp).
  void flagcommand(char c, const char* kind, const char* value);     // 'b'
  void macrocommand(char c, const char* kind, const char* value);    // 'c'
  void colourcommand(char c, const char* kind, const char* value);   // 'd'
  void flipcommand(char c, const char* kind, const char* value);     // 'f'
  void walkercommand(char c, const char* kind, const char* value);   // 'g'
  void restartcommand(char c, const char* kind, const char* value);  // 'i'
  void lecturecommand(char c, const char* kind, const char* value);  // 'l'
  void overlaycommand(char c, const char* kind, const char* value);  // 'o'
  void effectcommand(char c, const char* kind, const char* value);   // 'p'
  void runcommand(char c, const char* kind, const char* value);      // 'r'
  void slidescommand(char c, const char* kind, const char* value);   // 's'
  void textcommand(char c, const char* kind, const char* value);     // 't'
  void viewcommand(char c, const char* kind, const char* value);     // 'v'
  void watercommand(char c, const char* kind, const char* value);    // 'w'
  void showcommand(char c, const char* kind, const char* value);     // 'x'
  void texturecommand(char c, const char* kind, const char* value);  // 'a', 'z', '0' to '9'

  char history[64];
  int historylen;
  char mode;
  char metamark;
  char lastkey;
  char walkdir[13];
  int walking;
  dxscene* lecture;
  dxscene* walker;
  float flipperiod;

  // Shared by every sample dossier of this plug-in.
  static dxscene* menudots;

 private:
  // handle's steps: the key history, the published meta texts and the named events.
  void remember(char c);
  void publish(char c);
  bool namedevent(const char* kind, const char* value);
  void setwalkdir(char direction);
  // The numbered child "scene:" and a digit, or null; the d-mode effect applied to it.
  dxscene* numbered(char c);
  void applydesigneffect(char c);
};

// The first field of the status line.
extern const char* dossierlabel;
