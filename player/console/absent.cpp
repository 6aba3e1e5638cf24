// The console of a build without one (Windows: no ncurses and no terminal there).
#include "player/console/consoleoptions.h"
#include "player/front/front.h"

std::unique_ptr<front> makeconsole() {
  return std::make_unique<nullfront>(
      "console", "the console needs a terminal, and this build has no console",
      "This build has no console (the Windows build has no terminal front): give a SCRIPT.",
      consoleoptions);
}
