/*
 * Turns the description of one piece of content into a flat list of parts (fills, outlines, texts,
 * pictures and textures) and draws nothing itself. The entry point picks a layout by the kind of
 * face, and each layout appends the card's fill and outline first, then what lies on it; the
 * spotlight outline comes last. Text passes through one helper that cuts it to its box, so the
 * layouts need not measure it themselves. The helpers share no state beyond the list they append
 * to.
 */
#include "draw/faces.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int inset = 8;  // pixels between a face's edge and what it writes

// The colour with another alpha (0 to 255).
unsigned withalpha(unsigned argb, unsigned alpha) {
  // Without the clamp an alpha of 256 would shift out of the 32 bits and give 0, fully
  // transparent.
  return (argb & 0x00ffffffu) | (std::min(alpha, 255u) << 24);
}

// The colour made lighter, halfway to white, for text on a dark face.
unsigned lighter(unsigned argb) {
  unsigned out = argb & 0xff000000u;
  for (int shift = 0; shift <= 16; shift += 8) {
    const unsigned c = (argb >> shift) & 0xffu;
    // Each colour channel moves halfway to 255, so 0 becomes 127, 64 becomes 159 and 255 stays;
    // alpha was copied above and is not lightened.
    out |= ((c + 255) / 2) << shift;
  }
  return out;
}

// A negative amount grows the box, which the spotlight outline relies on.
picturebox shrunk(const picturebox& b, double by) {
  return {b.left + by, b.top + by, b.right - by, b.bottom - by};
}

double widthof(const picturebox& b) {
  return b.right - b.left;
}

// The line cut to the bytes that fit width pixels.
std::string fitted(std::string_view line, const font& f, double width) {
  // One advance serves for every character: with an advance of 7, a width of 100 holds 14 bytes. A
  // start beyond the right edge gives a negative room, which must be caught before the conversion
  // to size_t.
  const double room = std::floor(width / f.advance);
  if (room <= 0) return "";
  return std::string(line.substr(0, static_cast<size_t>(std::min<double>(room, line.size()))));
}

// A line of text at (x, y), cut to the box's right edge; none when it would pass its bottom.
void text(std::vector<facepart>& parts, const picturebox& within, double x, double y,
          std::string_view line, const font& f, unsigned argb) {
  if (y + f.pixels > within.bottom || line.empty()) return;
  std::string shown = fitted(line, f, within.right - x);
  if (shown.empty()) return;
  // The size is read before the string is moved because a braced list is evaluated left to right;
  // keep that order. The part stores the font's address, so the font must outlive the list.
  facepart p{facepartkind::text,
             {x, y, x + linewidth(f, shown.size()), y + f.pixels},
             argb,
             std::move(shown),
             &f};
  parts.push_back(std::move(p));
}

// A line centred across the box at y.
void centred(std::vector<facepart>& parts, const picturebox& within, double y,
             std::string_view line, const font& f, unsigned argb) {
  // Cut first, so that the centring uses the width of what is really shown.
  const std::string shown = fitted(line, f, widthof(within));
  const double x = within.left + (widthof(within) - linewidth(f, shown.size())) / 2;
  text(parts, within, std::round(x), y, shown, f, argb);
}

// Each line of lines, from y down, as many as fit.
void lines(std::vector<facepart>& parts, const picturebox& within, double y, std::string_view all,
           const font& f, unsigned argb) {
  const int step = f.pixels + 4;
  while (!all.empty()) {
    const size_t end = all.find('\n');
    text(parts, within, within.left + inset, y, all.substr(0, end), f, argb);
    y += step;
    // An empty line in the middle adds no part but still takes its step down. The test looks at
    // the next line's bottom, so the loop ends before a line that would not fit.
    if (end == std::string_view::npos || y + f.pixels > within.bottom) break;
    all.remove_prefix(end + 1);
  }
}

void card(std::vector<facepart>& parts, const faceinput& in, unsigned fillalpha) {
  parts.push_back({facepartkind::fill, in.box, withalpha(in.colour, fillalpha)});
  parts.push_back({facepartkind::outline, in.box, in.colour, "", nullptr, 2});
}

// The top of a card: its name.
void title(std::vector<facepart>& parts, const faceinput& in) {
  text(parts, in.box, in.box.left + inset, in.box.top + inset - 2, shownname(in.label),
       fontof("small"), lighter(in.colour));
}

void slideface(std::vector<facepart>& parts, const faceinput& in) {
  card(parts, in, 0x30);
  const font& small = fontof("small");
  // Leaves the caption's line free below the slide: with a bottom of 200 and a font of 12 pixels,
  // the slide ends at 176 and the caption starts at 180.
  const picturebox inside{in.box.left + inset, in.box.top + inset, in.box.right - inset,
                          in.box.bottom - inset - small.pixels - 4};
  const int current = currentslide(in.slide, in.count);
  const std::string counted =
      in.count > 0 ? std::to_string(current + 1) + "/" + std::to_string(in.count) : "no slides";
  // A picture wins over a texture, and a numbered placeholder stands in when there is neither. The
  // caption below is added even when no slide is shown.
  if (in.count > 0 && in.slideshown) {
    if (!in.slidepicture.empty()) {
      parts.push_back({facepartkind::picture, inside, 0xffffffffu, std::string(in.slidepicture)});
    } else if (!in.texture.empty()) {
      parts.push_back({facepartkind::texture, inside, 0xffffffffu, std::string(in.texture)});
    } else {
      parts.push_back({facepartkind::fill, inside, withalpha(in.colour, 0x50)});
      centred(parts, inside, inside.top + (inside.bottom - inside.top - 36) / 2,
              "slide " + std::to_string(current + 1) + " of " + std::to_string(in.count),
              fontof("large"), lighter(in.colour));
    }
  }
  text(parts, in.box, in.box.left + inset, in.box.bottom - inset - small.pixels,
       shownname(in.label) + "  " + counted, small, lighter(in.colour));
}

void numberface(std::vector<facepart>& parts, const faceinput& in) {
  card(parts, in, 0x38);
  const std::string name = shownname(in.label);
  const font& large = fontof("large");
  const double height = in.box.bottom - in.box.top;
  centred(parts, in.box, std::round(in.box.top + (height - large.pixels) / 2 - 6), name, large,
          lighter(in.colour));
  const double bartop = in.box.bottom - inset - 8;
  const picturebox bar{in.box.left + inset, bartop, in.box.right - inset, bartop + 8};
  parts.push_back({facepartkind::fill, bar, withalpha(in.colour, 0x40)});
  // Keeps the filled part within the bar: 0.25 of a bar 80 wide fills 20, and 1.5 fills all 80. At
  // 0 no part is added.
  const double done = std::clamp(static_cast<double>(in.fraction), 0.0, 1.0);
  if (done > 0)
    parts.push_back({facepartkind::fill,
                     {bar.left, bar.top, bar.left + widthof(bar) * done, bar.bottom},
                     lighter(in.colour)});
}

}  // namespace

std::string shownname(std::string_view label) {
  const size_t slash = label.rfind('/');
  std::string_view name = slash == std::string_view::npos ? label : label.substr(slash + 1);
  // "hall/lamp#2" is shown as "lamp". A hash in first place is kept, so "#2" does not become an
  // empty name.
  if (const size_t hash = name.find('#'); hash != std::string_view::npos && hash > 0)
    name = name.substr(0, hash);
  return std::string(name);
}

int currentslide(int slide, int count) {
  // Also guards the remainder below against division by zero.
  if (count <= 0) return 0;
  const int index = slide % count;
  // The remainder takes the sign of slide, so stepping back from the first slide wraps: -1 of 5
  // gives 4, and 7 of 5 gives 2.
  return index < 0 ? index + count : index;
}

std::vector<facepart> faceparts(const faceinput& in) {
  std::vector<facepart> parts;
  switch (in.face) {
    case contentface::lecture: {
      card(parts, in, 0x48);
      const font& large = fontof("large");
      text(parts, in.box, in.box.left + inset + 4, in.box.top + inset, shownname(in.label), large,
           lighter(in.colour));
      const double rule = in.box.top + inset + large.pixels + 6;
      parts.push_back({facepartkind::fill,
                       {in.box.left + inset, rule, in.box.right - inset, rule + 2},
                       withalpha(in.colour, 0xc0)});
      lines(parts, in.box, rule + 10, in.lines, fontof("small"), lighter(in.colour));
      break;
    }
    case contentface::text: {
      card(parts, in, 0x28);
      const std::string name = shownname(in.label);
      // Without lines the name stands in; the view of the local name is good enough because each
      // text part copies its characters.
      lines(parts, in.box, in.box.top + inset, in.lines.empty() ? std::string_view(name) : in.lines,
            fontof("small"), lighter(in.colour));
      break;
    }
    case contentface::slides:
      slideface(parts, in);
      break;
    case contentface::numbered:
      numberface(parts, in);
      break;
    default:
      card(parts, in, 0x30);
      title(parts, in);
      if (!in.texture.empty()) {
        const font& small = fontof("small");
        parts.push_back({facepartkind::texture,
                         {in.box.left + inset, in.box.top + inset + small.pixels + 4,
                          in.box.right - inset, in.box.bottom - inset},
                         0xffffffffu,
                         std::string(in.texture)});
      }
      break;
  }
  if (in.spotlit)
    parts.push_back({facepartkind::outline, shrunk(in.box, -6), 0xfff0e060u, "", nullptr, 4});
  return parts;
}
