// The faces of the host's content: what a card, a lecture, a text, a slide set, a numbered
// scene or a menu shows in the rectangle it covers on the picture, the same for the SVG sketch
// and the drawn frame. A face is a list of parts, back to front, each within that rectangle:
//
//   card, menu   a faint fill in its colour, an outline, its name at the top, and its texture
//                (when it has one) under the name
//   lecture      a title card: its name large, a rule, and its text's lines under it, over
//                its texture (when it has one), faint
//   text         its lines, from the top (its name when it has none)
//   slide set    its current slide (its slide number, counted round its slides): the slide's
//                picture fitted inside with its aspect kept, else the set's texture, else a
//                card "slide K of N"; under it the set's name and K/N. A hidden slide shows
//                nothing but that line.
//   numbered     its number ("3", "3x") large in the middle, over its texture (when it has
//                one), faint, and a bar of the part of its timed run that has passed
// Lines that do not fit the rectangle are cut at its right edge and left out below it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "draw/projection.h"
#include "draw/textlayout.h"
#include "lumo/record.h"

struct faceinput {
  contentface face = contentface::card;
  picturebox box;                // where it stands on the picture
  std::string_view label;        // its label ("lecture/casus", "text/casus#1")
  std::string_view lines;        // its text's lines, one a line
  std::string_view texture;      // the texture it is drawn with; empty: none
  unsigned colour = 0xffc0c0c0;  // its look's colour, tinted, as ARGB
  // A slide set's slides and its current one: its slide number, how many, whether the
  // current slide is shown (not hidden), and that slide's picture (a file; empty: none).
  int slide = 0, count = 0;
  bool slideshown = false;
  std::string_view slidepicture;
  float fraction = 0.0f;  // a numbered scene's timed run
  bool spotlit = false;   // the stage's spotlight is on it (world.h: "flip", "focus")
};

enum class facepartkind {
  fill,     // the box filled with the colour
  outline,  // the box's edge in the colour, width pixels wide
  text,     // the line at the box's top left corner, in the font and the colour
  picture,  // the picture file fitted inside the box, its aspect kept
  texture,  // the host's texture of that name over the box
};

struct facepart {
  facepartkind kind;
  picturebox box;
  unsigned argb = 0;
  std::string text{};  // a text's line; a picture's file or a texture's name
  const font* textfont = nullptr;
  int width = 1;  // an outline's width
};

std::vector<facepart> faceparts(const faceinput& in);

// The name a face shows for a label: its last part, without an instance's "#k"
// ("lecture/casus" is "casus", "text/casus#1" is "casus").
std::string shownname(std::string_view label);

// The index (0 first) of a slide set's current slide: the slide number counted round count.
int currentslide(int slide, int count);
