/*
 * Writes each command at its own line number, holding a frame command back until the next command
 * or the end, so that cut can still replace its count.
 */
#include "player/observers/recordwriter.h"

void recordwriter::begin(const command& c, int line) {
  writeheld();
  for (; written < line - 1; ++written) out << '\n';
  if (c.what == verb::frame) {
    held = c.line;
  } else {
    out << c.line << '\n';
  }
  // A held line counts too, though it is not out yet; begin writes it before padding.
  ++written;
}

void recordwriter::cut(long long ran) {
  if (!held.empty()) held = "frame " + std::to_string(ran);
}

void recordwriter::writeheld() {
  if (held.empty()) return;
  out << held << '\n';
  held.clear();
}

void recordwriter::finish() {
  writeheld();
  out << "# replay: qem-player " << replay << " FILE\n";
  out.flush();
}
