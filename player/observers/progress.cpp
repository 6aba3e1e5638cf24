#include "player/observers/progress.h"

#include <string>

#include "player/observers/text.h"

namespace {

constexpr auto quiet = std::chrono::seconds(1);          // a run told nothing of for this long
constexpr auto redraw = std::chrono::milliseconds(250);  // and then this often
constexpr const char* erasing = "\r\x1b[K";  // back to the line's start, and the line cleared

}  // namespace

progressline::progressline(std::ostream& terminal)
    : terminal(terminal), started(wallclock::now()), drawn(started) {}

std::ostream& progressline::through(std::ostream& out) {
  streams.push_back(std::make_unique<erasingstream>(*this, out.rdbuf()));
  return streams.back()->stream;
}

void progressline::begin(const command&, int line) {
  commandline = line;
}

void progressline::frame(int n, double clock) {
  auto now = wallclock::now();
  if (now - started < quiet || now - drawn < redraw) return;
  // In one write, so that the terminal never shows the line erased between two drawings.
  std::string text = shown ? erasing : "";
  text += "qem-player: line " + std::to_string(commandline) + ", frame " + std::to_string(n) +
          " (clock " + seconds(clock) + ")";
  terminal << text << std::flush;
  drawn = now;
  shown = true;
}

void progressline::erase() {
  if (!shown) return;
  terminal << erasing << std::flush;
  shown = false;
}

progressline::erasingbuffer::int_type progressline::erasingbuffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  line.erase();
  return target->sputc(traits_type::to_char_type(c));
}

std::streamsize progressline::erasingbuffer::xsputn(const char* s, std::streamsize n) {
  line.erase();
  return target->sputn(s, n);
}
