// The host's own scene classes. Each is built from an option string (applied with process
// when not null) and makes new scenes of its own class with create.
#pragma once

#include <string>
#include <vector>

#include "qem/dxscene.h"

// A dossier: the host's presentation scene, with its command strings.
class QEM_API dossier : public dxscene {
 public:
  explicit dossier(const char* options);
  dxscene* create(const char* options) override;
  // Sends each character of commands as a ("key", c) event to the main scene, if any.
  static int exec(const char* commands);
  // Does nothing; returns 0.
  static int ch(const char* text);
  // Its handling, dossier::handle, is the base's: it takes nothing and returns 0.
};

// A panorama, a dossier that on loading enters the host's particle layers and slide sets
// (those the host has) as its children under their names. Its frame and periodic hook are
// the base's.
class QEM_API panorama : public dossier {
 public:
  explicit panorama(const char* options);
  dxscene* create(const char* options) override;
  int _load() override;
  // The registered names that _load enters, in order, ending with null.
  static const char* const enters[];
};

class QEM_API party : public dxscene {
 public:
  explicit party(const char* options);
  dxscene* create(const char* options) override;
};

class QEM_API display : public dxscene {
 public:
  explicit display(const char* options);
  dxscene* create(const char* options) override;
};

class QEM_API game : public dxscene {
 public:
  explicit game(const char* options);
  dxscene* create(const char* options) override;
};

class QEM_API image : public dxscene {
 public:
  explicit image(const char* options);
  dxscene* create(const char* options) override;
};

// A mesh made by name; its label is "mesh:NAME".
class QEM_API mesh : public dxscene {
 public:
  explicit mesh(const char* name);
  dxscene* create(const char* options) override;
  // The mesh's name ("knot").
  const char* shapename() const { return meshname.c_str(); }

 private:
  std::string meshname;
};

// A scene under an effect: the shader's options are processed into its own options, and
// the wrapped scene is its part 0. Its label is "shader(OPTIONS):LABEL".
class QEM_API shader : public dxscene {
 public:
  shader(dxscene* scene, const char* options);
  dxscene* create(const char* options) override;

 private:
  std::string effect;
};

// A scene of the host's content catalogue: a text with its own slide set, a lecture, a
// numbered scene, a slide set and its slides. Instances made with create are named "NAME#k",
// show what their prototype shows, and get slide sets of their own (with the same slides) when
// their prototype has one.
class QEM_API content : public dxscene {
 public:
  explicit content(const char* options);
  dxscene* create(const char* options) override;
  // Gives the scene a slide set of its own, as its pointer option "slides", with a slide for
  // each of pictures (a picture file each; empty: none).
  dxscene* giveslides(const std::vector<std::string>& pictures = {});
  // Enters a slide of its own, its picture the file picture (empty: none): the child
  // "LABEL/k", k counted from 1. The scene is then a slide set.
  dxscene* addslide(const std::string& picture);

  // The walker's keys (face walker, the scene "qem/donuts"): a figure on the hall's floor that
  // the walking keys move ("w" away, "z" nearer, "a" left, "d" right, "q" and "e" away to the
  // left and the right), each key one pace of the shared integer "walk:speed" thousandths of a
  // unit (40 while it is unset or not above 0), within the floor. Each step is recorded
  // (walkof). Like the base's, its handle takes no event and returns 0.
  int handle(const char* kind, const char* value) override;

  // What the host shows it as (lumo/record.h), its text's lines (one a line), its picture's file
  // and, for a slide set, its slides' pictures in order.
  contentface face = contentface::card;
  std::string lines;
  std::string picture;
  std::vector<std::string> slidepictures;
  // The walker's place on the floor, in the picture's units, and the floor it keeps to.
  double walkx = 0.0, walky = -2.0;
  static constexpr double floorleft = -3.6, floorright = 3.6, floornear = -2.8, floorfar = -1.2;
};
