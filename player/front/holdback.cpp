/*
 * Keeps records and frame reports in two lists while holding, and release replays them in arrival
 * order behind their command.
 */
#include "player/front/holdback.h"

void holdback::take(const record& r) {
  if (holding) {
    keepin(records.add(), r);
  } else {
    target.take(r);
  }
}

void holdback::frame(int n, double clock) {
  if (holding) {
    frames.push_back(keptframe{records.size(), n, clock});
  } else {
    target.frame(n, clock);
  }
}

void holdback::release(const command& c, int line) {
  holding = false;
  target.begin(c, line);
  size_t next = 0;  // the next frame report
  // Goes one step past the last record, so that frames reported after it are replayed too.
  for (size_t i = 0; i <= records.size(); ++i) {
    for (; next < frames.size() && frames[next].before == i; ++next)
      target.frame(frames[next].n, frames[next].clock);
    if (i < records.size()) target.take(view(records[i]));
  }
  records.clear();
  frames.clear();
}
