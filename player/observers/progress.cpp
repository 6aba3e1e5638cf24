#include "player/observers/progress.h"

#include "player/observers/text.h"

namespace {

constexpr auto quiet = std::chrono::seconds(1);          // a run told nothing of for this long
constexpr auto redraw = std::chrono::milliseconds(250);  // and then this often

}  // namespace

progressline::progressline(std::ostream& terminal)
    : terminal(terminal), started(wallclock::now()), drawn(started) {}

void progressline::begin(const command&, int line) {
  commandline = line;
}

void progressline::frame(int n, double clock) {
  auto now = wallclock::now();
  if (now - started < quiet || now - drawn < redraw) return;
  terminal << "qem-player: line " << commandline << ", frame " << n << " (clock " << seconds(clock)
           << ")" << std::flush;
  drawn = now;
  shown = true;
}

void progressline::erase() {
  if (!shown) return;
  terminal << "\r\x1b[K" << std::flush;  // back to the line's start, and the line cleared
  shown = false;
}
