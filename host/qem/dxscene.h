// The host's scene class. Plug-in scenes derive from it (or from a host class below it),
// override a handful of its virtual operations and call the base versions directly.
#pragma once

#include <memory>
#include <string>

#include "lumo/dictionary.h"
#include "lumo/dvscene.h"
#include "lumo/generator.h"
#include "lumo/namestore.h"
#include "lumo/record.h"
#include "lumo/simulation.h"
#include "platform/api.h"
#include "platform/d3d9.h"
#include "platform/winapi.h"

class QEM_API dxscene : public dvscene {
 public:
  dxscene();
  ~dxscene() override;

  // Virtual operations, in slot order after the destructor: the simulation callback, loading,
  // the frame, the periodic hook, a new instance and an input event. The bases do nothing
  // and return 0, except _load (init(device)), _render (draws the scene's parts and
  // children) and create (a new scene of the same host class).
  int operator()() override;
  virtual int _load();
  virtual int _render();
  virtual int _restore();
  virtual dxscene* create(const char* options);
  virtual int handle(const char* kind, const char* value);
  virtual int render_begin(IDirect3DDevice9* device);
  virtual int render_end(IDirect3DDevice9* device);
  // The elapsed part of the timed run, clamped to [0, 1]; 0 when there is none.
  virtual float fraction();
  // Moves a slide scene step slides on. Returns the new slide number.
  virtual int next(int step);

  // Loads every part and child once (their _load), guarded against cycles. Returns 0.
  int init(IDirect3DDevice9* device);
  // Binds texture to stage 0 and draws like the base _render.
  int render(IDirect3DDevice9* device, IDirect3DTexture9* texture);

  // Options. One text store serves opt and iopt: opt(name, nullptr) reads (null when
  // unset), opt(name, text) stores a copy and returns it; iopt(name, 0) reads the text as a
  // number (0 when unset or not a number; beyond the int range, the nearest int), iopt(name,
  // v) with v != 0 stores its decimal text. One pointer store serves popt and sc: popt(name,
  // nullptr) reads.
  const char* opt(const char* name, const char* text);
  int iopt(const char* name, int value);
  void* popt(const char* name, void* pointer);
  // Reads a vector option "<x,y,z>" into three floats; malformed or unset gives zeros and
  // returns 0, else 1.
  int f3val(const char* name, float& x, float& y, float& z);
  // The scene's alias table: eq(key, nullptr) reads and gives key itself when unset;
  // eq(key, text) defines the alias and returns the stored copy.
  const char* eq(const char* key, const char* text);

  // Shared settings of the process. ds(name, -1) reads (0 when unset), any other value
  // stores; cm(name, nullptr) reads (null when unset), a text is stored as a copy.
  static int ds(const char* name, int value);
  static const char* cm(const char* name, const char* text);
  // printf-style text in a ring of fmring host buffers of fmlength bytes each; longer
  // output is cut.
  static const char* fm(const char* format, ...) __attribute__((format(printf, 1, 2)));
  static constexpr int fmring = 8;
  static constexpr int fmlength = 1024;

  // Named sub-scenes: sc(name, nullptr) looks in the scene's pointer store, then in the
  // registry; sc(name, scene) stores scene and returns it. lst(key, nullptr) gives the
  // keyed child (null when absent); lst(key, scene) enters it, replacing an earlier child
  // in place. scr(name, nullptr) looks in the registry only.
  dxscene* sc(const char* name, dxscene* scene);
  dxscene* lst(const char* key, dxscene* scene);
  static dxscene* scr(const char* name, dxscene* scene);
  // Applies process(options) to the scene and, down to depth levels (-1: all), to its
  // parts and children, each scene once. Returns the number of scenes reached.
  int propagate(const char* options, int depth);
  // exclude(1) hides the scene from its parent's drawing, exclude(0) shows it again;
  // exclude() reads the flag.
  int exclude(int flag);
  int exclude() const { return excluded; }
  // Whether the host leaves the scene out of a frame, and what it would draw inside it: it is
  // excluded, or its option "hide" is on (not 0) and it is not a slide set, which the option
  // hides the slides of but not the set itself.
  bool leftout() { return excluded || hidden(); }

  // Placement.
  void translation(float x, float y, float z);
  void scale(float x, float y, float z);
  void rotation(float x, float y, float z, float angle);

  // Time: the host clock, in seconds. interval starts a timed run; end(t) starts one of
  // length t now.
  static double now();
  static double dxtime();
  void interval(double start, double length);
  void end(double t);

  // Events. check is non-zero when (kind, value) is (k, v); instring when c is in set.
  static int check(const char* kind, const char* value, const char* k, const char* v);
  static int instring(int c, const char* set);
  // _ctrl(-1) reads whether the Control key is held; 0 or 1 sets it.
  static int _ctrl(int held);
  // _key(nullptr) gives the key-line buffer (keylinesize bytes, room for the longest line
  // that wsprintfA writes); a text is copied in, cut to fit.
  static char* _key(const char* text);
  static constexpr int keylinesize = wsprintfmax;

  // Text. message draws a line on this (text) scene; display shows a caption.
  static unsigned argb(int a, int r, int g, int b);
  void message(int x, int y, unsigned colour, const char* text);
  void display(const char* text);
  // The three text scenes; a non-null scene replaces one.
  static dxscene* _small(dxscene* scene);
  static dxscene* _large(dxscene* scene);
  static dxscene* _plain(dxscene* scene);

  // The main scene (a non-null scene replaces it), the active capture source (-1 reads),
  // the capture sources' textures (null reads), the texture registered under a name (the
  // host registers and owns textures; a texture handed to tx is not taken) and a random
  // integer in [lo, hi] from the host generator.
  static dxscene* _main(dxscene* scene);
  static int _active(int index);
  static IDirect3DTexture9* _captures(int index, IDirect3DTexture9* texture);
  static IDirect3DTexture9* tx(const char* name, IDirect3DTexture9* texture);
  static int random(int lo, int hi);

  // Base members that scenes read and write.
  simulation* sim;
  generator* gen;
  IDirect3DDevice9* device;
  IDirect3DTexture9* texture = nullptr;
  float height = 768.0f;
  int selection = 0;
  int switches[12] = {};
  dxscene* parts[12] = {};
  dxscene* current = nullptr;
  dxscene* focus = nullptr;
  dxscene* redirect = nullptr;
  dictionary<dxscene> children;
  char title[12] = {};
  const char* caption = nullptr;
  int result = 0;
  int fallback = 1;
  int duration = 0;
  int nparts = 0;
  int composed = 0;
  int primed = 0;
  int listed = 0;
  int marked = 0;
  double timespan = 0.0;
  float factor = 1.0f;
  int alpha = 255;
  int red = 255;
  int green = 255;
  int blue = 255;

  // Host state that dumps and records read.
  float place[3] = {0, 0, 0};
  float size[3] = {1, 1, 1};
  float turn[4] = {0, 0, 0, 0};
  double runstart = 0.0;
  double runlength = 0.0;
  int slide = 0;

 protected:
  // Finishes an instance made by create: applies options to it and names it "LABEL#k",
  // the k-th instance made from this scene. Returns it.
  dxscene* instance(dxscene* made, const char* options);
  // What the host draws the scene as; the host's own classes set it when they are made.
  scenekind hostkind = scenekind::other;

 public:
  scenekind drawnas() const { return hostkind; }

 private:
  friend class host;
  // Whether its option "hide" is on and it is not a slide set.
  bool hidden();
  int excluded = 0;
  int instances = 0;
  unsigned long drawnpass = 0;
  unsigned long loadedpass = 0;
  namestore<std::unique_ptr<std::string>> aliases;  // each in place: its text is handed out
};
