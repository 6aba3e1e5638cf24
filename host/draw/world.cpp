/*
 * Turns shared settings into state, and that state into lists of pieces to draw. A setting arrives
 * by name at one of the two takesetting overloads, which writes a worldstate field through tables
 * of member pointers or, for the lamps, by a digit. backpieces and frontpieces read the state
 * without changing it and build their lists afresh at each call, so a new setting shows at the
 * next one. Pieces are appended in drawing order, so moving a block changes what covers what. The
 * picture spans x from -4 to 4 and y from -3 to 3.
 */
#include "draw/world.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// The shared flags of the world, each a field of the state.
struct flagrow {
  const char* name;
  bool worldstate::*flag;
};
// "hall" stands both here and among the texts: an integer sets the flag through one takesetting, a
// text sets halltx through the other. Likewise "displace:a" only switches the lift on, while the
// number "a" gives its size.
const flagrow flags[] = {
    {"wall", &worldstate::wall},
    {"floor", &worldstate::floor},
    {"hall", &worldstate::hall},
    {"back", &worldstate::back},
    {"under", &worldstate::under},
    {"movie", &worldstate::movie},
    {"video", &worldstate::video},
    {"character", &worldstate::character},
    {"shoot", &worldstate::shoot},
    {"radar", &worldstate::radar},
    {"frame", &worldstate::frame},
    {"flip", &worldstate::flip},
    {"focus:stop", &worldstate::focusstop},
    {"displace:a", &worldstate::displacea},
    {"displace:z", &worldstate::displacez},
    {"water:off", &worldstate::wateroff},
    {"water:env:off", &worldstate::waterenvoff},
};

// The shared integers and texts of the world.
struct numberrow {
  const char* name;
  int worldstate::*number;
};
const numberrow numbers[] = {
    {"a", &worldstate::a}, {"z", &worldstate::z}, {"focus", &worldstate::focus}};

struct textrow {
  const char* name;
  std::string worldstate::*text;
};
const textrow texts[] = {
    {"wall:fx", &worldstate::wallfx},           {"floor:fx", &worldstate::floorfx},
    {"walk:fx", &worldstate::walkfx},           {"wall:tx", &worldstate::walltx},
    {"floor:tx", &worldstate::floortx},         {"hall", &worldstate::halltx},
    {"overlay", &worldstate::overlay},          {"overlay:floor", &worldstate::overlayfloor},
    {"overlay:wall", &worldstate::overlaywall},
};

// A digit's flag ("7") or its shift ("shift:7"): its index, or -1.
int digitof(std::string_view name, std::string_view start) {
  // The size must be exactly one more than the start's, so "12" and "shift:" are no lamps, and
  // back() below has a character to read even when start is empty.
  if (name.size() != start.size() + 1 || !name.starts_with(start)) return -1;
  const char last = name.back();
  return last >= '0' && last <= '9' ? last - '0' : -1;
}

// Reads a whole number from 0 to 255 from the front of text, blanks around it skipped.
bool channel(std::string_view& text, int& value) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  // from_chars takes a minus sign but no plus and no blanks, hence the skipping before it and the
  // test for negatives after it. A number too large for int comes back as an error.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || value < 0 || value > 255) return false;
  text.remove_prefix(static_cast<size_t>(end - text.data()));
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return true;
}

// Consumes c only when it is next; on a mismatch text stays as it was.
bool expect(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

// Whether an overlay text shows: set, and not "nil".
bool shows(const std::string& overlay) {
  return !overlay.empty() && overlay != "nil";
}

// Fills in the neutral defaults: no text, font or mesh, capture -1 for no source, a texture drawn
// once. tint takes at most four values, alpha first; a shorter list leaves the others at 1.
worldpiece piece(const char* name, piecekind kind, const matrix& frame, std::string effect = "",
                 std::string texture = "", std::initializer_list<float> tint = {1, 1, 1, 1}) {
  worldpiece p{name,         kind, frame,   std::move(effect), std::move(texture),
               {1, 1, 1, 1}, "",   nullptr, nullptr,           -1,
               {1, 1},       false};
  int i = 0;
  for (float t : tint) p.tint[i++] = t;
  return p;
}

worldpiece textpiece(const char* name, const matrix& frame, const std::string& text,
                     std::initializer_list<float> tint) {
  worldpiece p = piece(name, piecekind::text, frame, "", "", tint);
  p.text = text;
  // The piece keeps a pointer to the font, not a copy, so the font must outlive the piece.
  p.textfont = &fontof("large");
  return p;
}

// The frame of a box of half sizes (hx, hy) at (x, y), turned by angle radians in the
// picture's plane.
matrix turnedbox(double x, double y, double hx, double hy, double angle) {
  const float t[3] = {static_cast<float>(x), static_cast<float>(y), 0};
  const float s[3] = {static_cast<float>(hx), static_cast<float>(hy), 1};
  const float r[4] = {0, 0, -1, static_cast<float>(angle)};
  return placement(t, s, r);
}

// The way the walker faces, as a step across and away ("w" away, "z" nearer).
void facingstep(const std::string& facing, double& across, double& away) {
  // The diagonals set both steps: "q" gives -1 and 1, "e" gives 1 and 1. A text that is none of
  // the six letters gives 0 and 0, which frontpieces has to allow for.
  across = facing == "a" || facing == "q" ? -1 : facing == "d" || facing == "e" ? 1 : 0;
  away = facing == "w" || facing == "q" || facing == "e" ? 1 : facing == "z" ? -1 : 0;
}

// A panel's texture in square tiles of side units, for a box of half sizes (hx, hy).
void tiled(worldpiece& p, double hx, double hy, double side) {
  // A box of half sizes 4 and 1 with side 1 gets 8 by 2 tiles. Rounding keeps whole tiles at the
  // edges, and the lower bound of 1 keeps a box thinner than half a tile from repeating zero
  // times.
  p.repeat[0] = static_cast<float>(std::max(1.0, std::round(2 * hx / side)));
  p.repeat[1] = static_cast<float>(std::max(1.0, std::round(2 * hy / side)));
}

// Where the hall's pieces stand, in the picture's units.
constexpr double lampy = -0.85, lampstep = 0.6, lampradius = 0.1;
constexpr double radarx = -3.35, radary = -2.45, radarradius = 0.45;

}  // namespace

// The first match wins and ends the search. Flags and lamps take any value but 0 as on; numbers
// are stored as given, so a negative "a" lowers the wall instead of lifting it.
bool takesetting(worldstate& w, std::string_view name, int value) {
  for (const flagrow& f : flags)
    if (name == f.name) return (w.*f.flag = value != 0, true);
  for (const numberrow& n : numbers)
    if (name == n.name) return (w.*n.number = value, true);
  if (int lamp = digitof(name, ""); lamp >= 0) return (w.lamps[lamp] = value != 0, true);
  if (int lamp = digitof(name, "shift:"); lamp >= 0) return (w.shifted[lamp] = value != 0, true);
  return false;
}

bool takesetting(worldstate& w, std::string_view name, std::string_view text) {
  // A text that rgbtext can't read still counts as taken, and puts the background back to none.
  if (name == "bgcolor") return (w.background = rgbtext(text), true);
  for (const textrow& t : texts)
    if (name == t.name) return ((w.*t.text).assign(text), true);
  return false;
}

std::optional<colour3> rgbtext(std::string_view text) {
  int r = 0, g = 0, b = 0;
  // Each step eats its part from the front of text, so the order of the tests is the grammar, and
  // the first failure stops the rest. Blanks are allowed only around the numbers: "(0, 255,51)"
  // gives 0, 1 and 0.2, while a blank before the bracket or anything after the closing one gives
  // none.
  if (!expect(text, '(') || !channel(text, r) || !expect(text, ',') || !channel(text, g) ||
      !expect(text, ',') || !channel(text, b) || !expect(text, ')') || !text.empty())
    return std::nullopt;
  return colour3{r / 255.0f, g / 255.0f, b / 255.0f};
}

matrix boxframe(double x, double y, double hx, double hy) {
  return turnedbox(x, y, hx, hy, 0.0);
}

std::vector<worldpiece> backpieces(const worldstate& w) {
  std::vector<worldpiece> pieces;
  if (w.wall) {
    // With "a" at 3 the lift is 0.3, and the wall, which otherwise covers y from -1 to 3, starts
    // at -0.7.
    const double lift = w.displacea ? w.a * 0.1 : 0.0;
    pieces.push_back(piece("wall", piecekind::panel, boxframe(0, 1.0 + lift, 4.0, 2.0), w.wallfx,
                           w.walltx, {0.35f, 0.55f, 0.55f, 0.6f}));
  }
  if (w.floor) {
    // Undisplaced, the floor covers y from -3 to -1 and meets the wall's lower edge. With "z" at 2
    // its centre drops from -2 to -2.2.
    const double drop = w.displacez ? w.z * 0.1 : 0.0;
    worldpiece floor = piece("floor", piecekind::panel, boxframe(0, -2.0 - drop, 4.0, 1.0),
                             w.floorfx, w.floortx, {0.5f, 0.5f, 0.45f, 0.4f});
    tiled(floor, 4.0, 1.0, 1.0);
    pieces.push_back(std::move(floor));
  }
  if (w.back) {
    worldpiece light = piece("back light", piecekind::disc, boxframe(0, 0.65, 3.4, 1.45), "", "",
                             {0.5f, 1.0f, 0.95f, 0.75f});
    light.glows = true;
    pieces.push_back(std::move(light));
  }
  if (w.under) {
    // The grid keeps its place when the floor is displaced, since its lines don't use the drop.
    for (int i = -3; i <= 3; ++i)
      pieces.push_back(piece("floor grid", piecekind::panel, boxframe(i, -2.0, 0.015, 1.0), "", "",
                             {0.7f, 0.5f, 0.8f, 1.0f}));
    for (double y : {-1.5, -2.5})
      pieces.push_back(piece("floor grid", piecekind::panel, boxframe(0, y, 4.0, 0.015), "", "",
                             {0.7f, 0.5f, 0.8f, 1.0f}));
  }
  if (w.hall) {
    const float stone[4] = {1.0f, 0.8f, 0.7f, 0.55f};
    const std::array<double, 4> parts[] = {
        {-3.85, 0.9, 0.13, 2.05}, {3.85, 0.9, 0.13, 2.05}, {0, 2.92, 4.0, 0.08}};
    for (const auto& [x, y, hx, hy] : parts) {
      worldpiece p = piece("hall", piecekind::panel, boxframe(x, y, hx, hy), "", w.halltx,
                           {stone[0], stone[1], stone[2], stone[3]});
      // The tile's side is the box's shorter side, so one row of tiles runs along each part: a
      // pillar gets 1 by 16 (4.1 / 0.26, rounded), the lintel 50 by 1.
      tiled(p, hx, hy, 2 * std::min(hx, hy));
      pieces.push_back(std::move(p));
    }
  }
  const struct {
    bool on;
    const char* name;
    double x;
    int capture;
  } screens[] = {{w.movie, "movie screen", 2.55, 0}, {w.video, "video screen", -2.55, 1}};
  for (const auto& s : screens) {
    if (!s.on) continue;
    worldpiece p = piece(s.name, piecekind::panel, boxframe(s.x, 2.25, 0.7, 0.28));
    p.capture = s.capture;
    pieces.push_back(std::move(p));
  }
  for (int i = 0; i < 10; ++i) {
    // The ten centres run from -2.7 to 2.7, evenly about the middle.
    const double x = -2.7 + lampstep * i;
    // The ring is a larger disc, not an outline: it must come before its lamp, which covers all
    // but the rim from 0.1 to 0.145.
    if (w.shifted[i])
      pieces.push_back(piece("lamp ring", piecekind::disc,
                             boxframe(x, lampy, lampradius * 1.45, lampradius * 1.45), "", "",
                             {1.0f, 0.2f, 0.45f, 1.0f}));
    pieces.push_back(
        w.lamps[i] ? piece("lamp lit", piecekind::disc, boxframe(x, lampy, lampradius, lampradius),
                           "", "", {1.0f, 1.0f, 0.92f, 0.35f})
                   : piece("lamp", piecekind::disc, boxframe(x, lampy, lampradius, lampradius), "",
                           "", {1.0f, 0.22f, 0.22f, 0.26f}));
  }
  return pieces;
}

std::vector<worldpiece> frontpieces(const worldstate& w, double clock) {
  std::vector<worldpiece> pieces;
  double across = 0, away = 0;
  facingstep(w.facing, across, away);
  if (w.character) {
    // The figure turns the way it faces: a quarter turn about the upright for left or right.
    const float t[3] = {static_cast<float>(w.walkx), static_cast<float>(w.walky), 0};
    const float s[3] = {0.35f, 0.35f, 0.35f};
    const float r[4] = {0, 1, 0,
                        static_cast<float>(across * 1.5707963 + (away > 0 ? 3.14159265 : 0))};
    worldpiece figure = piece("walker", piecekind::mesh, placement(t, s, r), w.walkfx);
    figure.mesh = "poser";
    pieces.push_back(std::move(figure));
    // The shot depends on the walker: without "character", "shoot" shows nothing.
    if (w.shoot) {
      // length is half the beam, and reach is the distance to its centre, so the beam starts 0.35
      // from the walker, the figure's own half size, and ends at 1.55.
      const double length = 0.6, reach = 0.35 + length;
      // A facing without a step would leave no direction; it counts as a step to the right, angle
      // 0.
      const double angle = std::atan2(away, across == 0 && away == 0 ? 1 : across);
      pieces.push_back(
          piece("shot", piecekind::panel,
                turnedbox(w.walkx + std::cos(angle) * reach,
                          w.walky + 0.1 + std::sin(angle) * reach, length, 0.035, angle),
                "", "", {1.0f, 1.0f, 0.95f, 0.35f}));
    }
  }
  if (w.radar) {
    pieces.push_back(piece("radar", piecekind::disc,
                           boxframe(radarx, radary, radarradius, radarradius), "", "",
                           {0.85f, 0.05f, 0.3f, 0.12f}));
    // Two radians for each unit of clock, so a turn takes about 3.14. The remainder is taken in
    // double, before turnedbox narrows the angle to float, so a late clock loses no smoothness.
    const double sweep = std::fmod(clock * 2.0, 2 * 3.14159265358979);
    pieces.push_back(
        piece("radar sweep", piecekind::panel,
              turnedbox(radarx + std::cos(sweep) * radarradius / 2,
                        radary + std::sin(sweep) * radarradius / 2, radarradius / 2, 0.012, sweep),
              "", "", {1.0f, 0.3f, 1.0f, 0.4f}));
    // Scales the walker's place to the disc: walkx 3.6 puts the dot 0.36 right of the centre, and
    // walky counts from -2, the floor's middle, so -1.2 puts it 0.36 above.
    const double dotx = radarx + w.walkx / 3.6 * radarradius * 0.8;
    const double doty = radary + (w.walky + 2.0) / 0.8 * radarradius * 0.8;
    pieces.push_back(piece("radar dot", piecekind::disc, boxframe(dotx, doty, 0.045, 0.045), "", "",
                           {1.0f, 0.6f, 1.0f, 0.6f}));
  }
  if (w.frame) {
    const float gold[4] = {1.0f, 0.85f, 0.7f, 0.3f};
    // Each strip's centre lies its half thickness of 0.03 inside the picture, so the outer edges
    // fall exactly on 4 and 3.
    for (const auto& [x, y, hx, hy] : {std::array<double, 4>{0, 2.97, 4, 0.03},
                                       {0, -2.97, 4, 0.03},
                                       {-3.97, 0, 0.03, 3},
                                       {3.97, 0, 0.03, 3}})
      pieces.push_back(piece("frame", piecekind::panel, boxframe(x, y, hx, hy), "", "",
                             {gold[0], gold[1], gold[2], gold[3]}));
  }
  if (shows(w.overlaywall))
    pieces.push_back(textpiece("wall overlay", boxframe(0, 2.3, 1.8, 0.2), w.overlaywall,
                               {0.9f, 1.0f, 1.0f, 1.0f}));
  if (shows(w.overlayfloor))
    pieces.push_back(textpiece("floor overlay", boxframe(0, -2.65, 3.0, 0.2), w.overlayfloor,
                               {0.9f, 1.0f, 1.0f, 1.0f}));
  if (shows(w.overlay)) {
    // The badge shares its box with the text and must come first, or it would cover it.
    pieces.push_back(piece("overlay badge", piecekind::disc, boxframe(3.57, 2.6, 0.28, 0.28), "",
                           "", {0.9f, 0.8f, 0.2f, 0.25f}));
    pieces.push_back(
        textpiece("overlay", boxframe(3.57, 2.6, 0.28, 0.28), w.overlay, {1.0f, 1.0f, 1.0f, 1.0f}));
  }
  return pieces;
}
