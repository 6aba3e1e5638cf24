// Where the scenes of a frame stand on the picture, how they are labelled and their colours
// tinted: the same for the SVG sketch and the frame drawn through the device, so that both
// show each scene at the one place the host's rule gives it (host/draw/standing.h, stage.h,
// projection.h).
//
// A scene that has a shape of its own (a host mesh, the host's content, a layout panel) covers
// a rectangle of the picture: a mesh the box of its shape (host/draw/shapes.h), a panel its
// unit box (-1 to 1 on each axis), where its frame puts it. Scenes that only compose others
// (the plug-ins' own, shaders) have none, nor does content drawn inside other content (a slide
// inside its set, which its set's face shows).
//
// Labels name the scenes for who studies the picture (the sketch always has them; the drawn
// frame only with --labels): each stands on a backing that keeps it legible on any colour,
// wholly inside the picture, and no two overlap. Each tries a few places by its rectangle in
// turn; one that finds none free is left out, and a note in the lower right corner counts them.
#pragma once

#include <string>
#include <vector>

#include "draw/faces.h"
#include "draw/looks.h"
#include "draw/projection.h"
#include "draw/textlayout.h"
#include "draw/world.h"
#include "player/observers/framemodel.h"

bool hasshape(const drawnscene& s, const frameview& view);
// Whether a scene is drawn on the picture: it has a shape, and its rectangle lies within what
// floats hold (a placement far beyond the picture has none).
bool drawnonpicture(const drawnscene& s, const frameview& view);
// The rectangle a scene with a shape covers.
picturebox boxof(const drawnscene& s);
// The look of the effect it is drawn with (the neutral look without one).
const look& lookfor(const drawnscene& s);
// A colour tinted by a scene's tint (alpha, red, green, blue).
colour3 tinted(const colour3& c, const float tint[4]);
// A colour with its alpha, each part from 0 to 1 (cut to that range), as ARGB.
unsigned argbof(float alpha, const colour3& c);
// The colour its label and outline are drawn in, as ARGB: its look's colour at its centre
// facing the viewer, tinted.
unsigned scenecolour(const drawnscene& s);
// Its label: its name, then " fx=EFFECT", " tx=TEXTURE" and " slide N" (when not 0).
std::string scenelabel(const drawnscene& s);

// What the face of a scene of the host's content shows (host/draw/faces.h).
faceinput faceof(const drawnscene& s, const frameview& view);

// The colour of a piece of the world, as ARGB: its look's colour times its tint (a text's, its
// tint alone).
unsigned piececolour(const worldpiece& p);
// Where a text piece's line stands: centred in its box.
glyphbox textpieceat(const worldpiece& p);

struct placedlabel {
  int scene;         // the index of its scene in the frame's scenes (-1 for the note)
  std::string text;  // cut to what fits the picture's width
  glyphbox at;       // its line, in the scene label font
  glyphbox backing;  // the backing under it
  unsigned argb;
};

struct labellayout {
  std::vector<placedlabel> labels;  // in the order of their scenes
  int leftout = 0;                  // the labels that found no free place
  placedlabel note;                 // "N labels left out", when there are any
};

labellayout placelabels(const frameview& view);
// The colour of a label's backing, as ARGB: black, mostly opaque.
inline constexpr unsigned labelbacking = 0xb3000000u;

// The background of the picture: the shared "bgcolor" where it is set, else the host's own.
colour3 backgroundof(const frameview& view);
