/*
 * Skips the device while the version last drawn is still the one shown.
 */
#include "player/drawing/drawnframes.h"

bool drawnframes::drawnow() {
  if (drawn && version == shown.version()) return true;
  drawn = on.draw(shown.last());
  version = shown.version();
  return drawn;
}
