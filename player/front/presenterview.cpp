#include "player/front/presenterview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "player/front/packing.h"
#include "player/observers/text.h"

namespace {

constexpr int margin = 12;
constexpr double framescale = 0.6;  // the program's frame in the view
constexpr unsigned bright = 0xffffffffu, plain = 0xffd0d0d0u, dim = 0xff9090a0u;
constexpr unsigned warm = 0xffffd070u;

bool ownscene(const std::string& on) {
  return on != "small" && on != "plain" && on != "large";
}

// The lines of a list of items, packed into the width from y down, as many rows as given.
void listed(presenterpicture& p, int x, int& y, int width, const std::vector<std::string>& items,
            size_t rows, const font& f, unsigned argb) {
  const size_t columns = static_cast<size_t>(width / f.advance);
  for (const std::string& line : packed(items, columns, rows)) {
    // For an empty list packed gives one empty line; skipped here, it takes no height.
    if (line.empty()) continue;
    // The picture keeps the font's address, so the font must outlive it.
    p.lines.push_back({x, y, &f, argb, line});
    y += f.pixels + 4;
  }
}

// One line, cut to the width.
void single(presenterpicture& p, int x, int& y, int width, const std::string& text, const font& f,
            unsigned argb) {
  const size_t columns = static_cast<size_t>(width / f.advance);
  if (!text.empty()) p.lines.push_back({x, y, &f, argb, text.substr(0, columns)});
  // Moves on for an empty text too, so a missing clock or status leaves a gap and what follows
  // keeps its place.
  y += f.pixels + 4;
}

}  // namespace

std::string statuslines(const frameview& view) {
  std::string status;
  for (const messageof<keptext>& line : view.lines)
    if (ownscene(line.scene.str())) status += (status.empty() ? "" : "  ") + line.text.str();
  return status;
}

picturebox programbox(int width, int height) {
  // The wider side is cut to 4:3 of the other: width / height against framewidth / frameheight.
  const long long w = std::max(width, 0), h = std::max(height, 0);
  const long long fitw = std::min(w, h * framewidth / frameheight);
  const long long fith = std::min(h, w * frameheight / framewidth);
  const double left = static_cast<double>((w - fitw) / 2),
               top = static_cast<double>((h - fith) / 2);
  return {left, top, left + static_cast<double>(fitw), top + static_cast<double>(fith)};
}

std::string timeofday(double seconds) {
  // Negative seconds, and not-a-number through fmax, count as 0, and whole days drop out: 90061
  // leaves 3661, told as 01:01:01.
  const long long whole = static_cast<long long>(std::floor(std::fmax(seconds, 0.0))) % 86400;
  char text[16];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600, whole / 60 % 60,
                whole % 60);
  return text;
}

std::string elapsedtime(double seconds) {
  const long long whole = static_cast<long long>(std::floor(std::fmax(seconds, 0.0)));
  char text[32];
  if (whole >= 3600)
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60,
                  whole % 60);
  else
    std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
  return text;
}

presenterpicture presenterlayout(const presenterinfo& info) {
  presenterpicture p;
  const double width = framewidth * framescale, height = frameheight * framescale;
  p.frame = {margin, margin, margin + width, margin + height};
  // Beside the frame: the times, the rate, the record.
  const int side = static_cast<int>(p.frame.right) + margin;
  const int sidewidth = framewidth - side - margin;
  const font& big = captionfont();
  const font& text = fontof("plain");
  const font& small = fontof("small");
  int y = margin;
  single(p, side, y, sidewidth, "elapsed", small, dim);
  single(p, side, y, sidewidth, elapsedtime(info.elapsed), big, bright);
  y += 8;
  single(p, side, y, sidewidth, "clock", small, dim);
  single(p, side, y, sidewidth, info.clock, big, bright);
  y += 8;
  char rate[64];
  std::snprintf(rate, sizeof rate, "%.1f fps, %lld dropped", info.rate, info.dropped);
  single(p, side, y, sidewidth, rate, small, plain);
  // The record's file may be long: wrapped over at most three lines.
  const size_t columns = static_cast<size_t>(sidewidth / small.advance);
  for (size_t at = 0; at < info.record.size() && at < 3 * columns; at += columns)
    single(p, side, y, sidewidth, info.record.substr(at, columns), small, plain);
  // The front's keys, in the rows left beside the frame.
  y += 8;
  const int row = small.pixels + 4;
  const int rowsleft = (static_cast<int>(p.frame.bottom) - y) / row;
  listed(p, side, y, sidewidth, info.keys, static_cast<size_t>(std::max(rowsleft, 0)), small, dim);
  // Under the frame: the status line and the mode's keys, the key line, the settings, a note.
  y = static_cast<int>(p.frame.bottom) + margin;
  const int all = framewidth - 2 * margin;
  single(p, margin, y, all, printable(info.status), text, warm);
  listed(p, margin, y, all, info.help, 5, small, bright);
  single(p, margin, y, all, "key line: " + printable(info.keyline), small, plain);
  std::vector<std::string> changed{"changed:"};
  changed.insert(changed.end(), info.changed.begin(), info.changed.end());
  // As many rows as the picture holds below, but the note's.
  const int rowsbelow = (frameheight - margin - y) / row - 1;
  listed(p, margin, y, all, changed, static_cast<size_t>(std::max(rowsbelow, 1)), small, dim);
  if (!info.note.empty() && y + small.pixels <= frameheight - margin)
    single(p, margin, y, all, info.note, small, warm);
  return p;
}
