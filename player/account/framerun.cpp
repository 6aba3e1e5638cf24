/*
 * Folds consecutive frames with an unchanged screen into one report, which end writes before
 * resetting everything for the next run.
 */
#include "player/account/framerun.h"

#include "player/account/telling.h"
#include "player/observers/text.h"

void framerun::add(int n, double clock, bool scrolled, const changelist& changed) {
  // A first of 0 means that no run is open, so frame numbers must not be 0; end relies on it to
  // write nothing.
  if (first == 0) {
    first = n;
    start = clock;
  }
  last = n;
  finish = clock;
  scrolls = scrolls || scrolled;
  changes.merge(changed);
}

void framerun::end(std::ostream& out) {
  if (first == 0) return;
  if (first == last) {
    out << "frame " << first << "  (clock " << seconds(finish) << ")  same screen";
  } else {
    out << "frames " << first << "-" << last << "  (clock " << seconds(start) << "-"
        << seconds(finish) << ")  same screen";
  }
  out << (scrolls ? ", the lines scrolling\n" : "\n");
  std::vector<std::string> items = changes.items(true);
  if (!items.empty()) wrapped(out, field("changed"), items);
  first = last = 0;
  start = finish = 0.0;
  scrolls = false;
  changes.clear();
}
