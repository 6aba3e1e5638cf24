// The host's world: the hall that the shared settings dress, behind and around the scenes, the
// same for the SVG sketch and the drawn frame.
//
// The world state is what the scenes told the host through shared settings (the plug-ins
// never read them back) and where the walker stands. Its pieces are what the picture shows of
// it, each a panel, a disc, a mesh or a text over the unit box of a frame on the picture
// (placement.h, projection.h), back to front. What each setting shows:
//
//   "bgcolor" (text "(r,g,b)", 0 to 255)  the picture's background
//   "wall", "floor"   the hall's back wall (its upper part) and floor (its lower part), in the
//                     looks of "wall:fx" and "floor:fx", with the textures "wall:tx" and
//                     "floor:tx"; "displace:a" lifts the wall by "a" tenths of a unit, and
//                     "displace:z" lowers the floor by "z" tenths
//   "hall"            the hall's pillars and lintel, with the texture named by the text "hall"
//                     (the floor's and the hall's textures repeat as tiles, the wall's stands
//                     whole, as a backdrop)
//   "back"            a light behind the stage, a glow on the wall
//   "under"           the floor's grid
//   "movie", "video"  the screens at the top of the wall, right and left, showing the first
//                     and the second capture source
//   "0" to "9"        the ten lamps at the foot of the wall, lit while the flag is on; a lamp
//                     whose "shift:N" is on has a blue ring
//   "character"       the walker, a figure on the floor in the look of "walk:fx", which the
//                     walking keys move; "shoot" shows its shot, a beam the way it faces
//   "radar"           the radar in the lower left corner, the walker's dot on it
//   "frame"           a frame around the picture
//   "overlay"         the text in the badge at the top right ("nil": none); "overlay:wall"
//                     and "overlay:floor" written across the wall and the floor
//   "flip", "focus"   while "flip" is on, the stage's spotlight on the scene at place "focus"
//                     (stage.h)
//   "water:off", "water:env:off"  the water (the scene "qem/water", water.h) without its
//                     waves, and without the hall's reflection on it
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "draw/looks.h"
#include "draw/placement.h"
#include "draw/textlayout.h"

struct worldstate {
  std::optional<colour3> background;  // none: the host's own
  bool wall = false, floor = false, hall = false, back = false, under = false;
  bool movie = false, video = false, character = false, shoot = false, radar = false;
  bool frame = false, flip = false, displacea = false, displacez = false;
  bool wateroff = false, waterenvoff = false;
  std::array<bool, 10> lamps{}, shifted{};
  int a = 0, z = 0, focus = 0;
  std::string wallfx, floorfx, walkfx, walltx, floortx, halltx;
  std::string overlay, overlayfloor, overlaywall;
  double walkx = 0.0, walky = -2.0;  // the walker's place (host/qem content, walkof)
  std::string facing = "z";          // the way it faces
};

// Takes a shared integer or text that the world shows (others change nothing); false when it
// is none of the world's.
bool takesetting(worldstate& w, std::string_view name, int value);
bool takesetting(worldstate& w, std::string_view name, std::string_view text);

// A text "(r,g,b)" with each of the three from 0 to 255 (blanks around them allowed), as a
// colour; none for any other text.
std::optional<colour3> rgbtext(std::string_view text);

// The host's own background, where "bgcolor" is not set.
inline constexpr colour3 hostbackground{0x10 / 255.0f, 0x10 / 255.0f, 0x18 / 255.0f};

enum class piecekind { panel, disc, mesh, text };

struct worldpiece {
  const char* name;  // what it is ("wall", "lamp", ...)
  piecekind kind;
  matrix frame;              // its unit box's frame on the picture
  std::string effect;        // its look's effect (looks.h); empty: the neutral look
  std::string texture;       // the texture drawn on it; empty: none
  float tint[4];             // alpha, red, green and blue, 0 to 1, times its look's colour
  std::string text;          // a text piece's line, written centred in its box
  const font* textfont;      // a text piece's font
  const char* mesh;          // a mesh piece's shape (shapes.h)
  int capture;               // the capture source (0 the first) whose picture a screen shows, or -1
  float repeat[2] = {1, 1};  // how many times its texture repeats across and up its box
  bool glows = false;        // a disc whose light fades out towards its edge
};

// What the picture shows of the world, back to front: the pieces behind the scenes (wall,
// floor, hall, light, grid, screens, lamps), or those before them (the walker, its shot, the
// radar, the frame, the overlays). clock moves the radar's sweep.
std::vector<worldpiece> backpieces(const worldstate& w);
std::vector<worldpiece> frontpieces(const worldstate& w, double clock);

// The box (-1 to 1) of a frame that stands at centre (x, y) with half sizes (hx, hy), in the
// picture's units.
matrix boxframe(double x, double y, double hx, double hy);
