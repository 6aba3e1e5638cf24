/*
 * Queues records and frame reports in one list, in the order they arrive, and plays that list to
 * the target on release.
 */
#include "player/front/holdback.h"

void holdback::take(const record& r) {
  if (holding) {
    kept.emplace_back(keep(r));
  } else {
    target.take(r);
  }
}

void holdback::frame(int n, double clock) {
  if (holding) {
    kept.emplace_back(keptframe{n, clock});
  } else {
    target.frame(n, clock);
  }
}

void holdback::release(const command& c, int line) {
  holding = false;
  target.begin(c, line);
  for (const auto& report : kept) {
    if (const auto* r = std::get_if<keptrecord>(&report)) {
      target.take(view(*r));
    } else {
      const auto& f = std::get<keptframe>(report);
      target.frame(f.n, f.clock);
    }
  }
  // Emptied so that the next release does not report these again.
  kept.clear();
}
