#include "player/observers/progress.h"

#include <string>

#include "player/observers/text.h"

namespace {

constexpr auto quiet = std::chrono::seconds(1);          // a run told nothing of for this long
constexpr auto redraw = std::chrono::milliseconds(250);  // and then this often
}  // namespace

progressline::progressline(std::ostream& terminal, bool escapes)
    : terminal(terminal), escapes(escapes), started(wallclock::now()), drawn(started) {}

// Back to the line's start and the line cleared: with "erase the line" where the terminal takes
// it, else with as many blanks as it has, and back again.
std::string progressline::erasing(size_t length) const {
  if (length == 0) return "";
  if (escapes) return "\r\x1b[K";
  std::string blanks = "\r";
  blanks.append(length, ' ');
  return blanks += '\r';
}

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
  const std::string line = "qem-player: line " + std::to_string(commandline) + ", frame " +
                           std::to_string(n) + " (clock " + seconds(clock) + ")";
  // In one write, so that the terminal never shows the line erased between two drawings; a
  // shorter line than the one shown leaves none of it behind, since the old one is erased.
  terminal << erasing(shown) + line << std::flush;
  drawn = now;
  shown = line.size();
}

void progressline::erase() {
  if (!shown) return;
  terminal << erasing(shown) << std::flush;
  shown = 0;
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
