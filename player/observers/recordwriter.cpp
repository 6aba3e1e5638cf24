#include "player/observers/recordwriter.h"

void recordwriter::begin(const command& c, int line) {
  for (; written < line - 1; ++written) out << '\n';
  out << c.line << '\n';
  ++written;
}

void recordwriter::finish() {
  out << "# replay: qem-player " << replay << " FILE\n";
  out.flush();
}
