// Where the scenes of a frame stand on the picture, how they are labelled and their colours
// tinted: the same for the SVG sketch and the frame drawn through the device, so that both
// show each scene at the one place the host's rule gives it (host/draw/standing.h,
// projection.h).
//
// A scene that has a shape of its own (a host mesh, a panel of the host's content, a layout
// panel) covers a rectangle of the picture: a mesh the box of its shape (host/draw/shapes.h),
// a panel its unit box (-1 to 1 on each axis), where its frame puts it. Scenes that only
// compose others (the plug-ins' own, shaders) have none. Its label names it, the effect and
// texture it is drawn with and its slide number; labels of rectangles at the same place stand
// one under another.
#pragma once

#include <string>
#include <vector>

#include "draw/looks.h"
#include "draw/projection.h"
#include "draw/textlayout.h"
#include "player/observers/framemodel.h"

bool hasshape(const drawnscene& s);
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

// For each scene of the frame, in order: how many rectangles drawn before it cover the same
// place (its label's row under theirs), or -1 when it covers none (no shape of its own, or a
// placement beyond what floats hold).
std::vector<int> labelrows(const frameview& view);

// Where the label of a rectangle stands: its top left corner, in the scene label font
// (host/draw/textlayout.h), 3 pixels in from the rectangle's left edge and 2 down from its
// top, and each row under the one above.
glyphbox labelat(const picturebox& box, int row, std::size_t length);
