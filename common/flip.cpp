/*
 * Measures elapsed clock time against state the caller owns, so one timer can serve many scenes.
 */
#include "common/flip.h"

#include "qem/dxscene.h"

bool flipdue(float& lastflip, bool& started, float period) {
  if (!started) {
    started = true;
    lastflip = static_cast<float>(dxscene::dxtime());
  }
  // The comparison is strict: with lastflip 100 and period 15, time 115 is not due, but 116 is and
  // becomes the new start. Lateness is not made up.
  if (dxscene::dxtime() - lastflip > period) {
    lastflip = static_cast<float>(dxscene::dxtime());
    return true;
  }
  return false;
}
