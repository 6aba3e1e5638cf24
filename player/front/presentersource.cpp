/*
 * Gathers the presenter's content in one presenterinfo. event() keeps whether the last event was a
 * plain key and info() hands that to scenehelp, so the scene's events must arrive here before
 * info() is asked.
 */
#include "player/front/presentersource.h"

#include <ctime>

#include "player/front/keyboard.h"
#include "player/front/modehelp.h"
#include "player/run/session.h"

presentertimes scriptedtimes(double clock, double step) {
  presentertimes t;
  t.elapsed = clock;
  t.timeofday = clock;
  t.rate = step > 0 ? 1.0 / step : 0.0;
  return t;
}

double walltimeofday() {
  const std::time_t now = std::time(nullptr);
  // localtime returns a shared buffer that a later call may overwrite, so its fields are read at
  // once; a failed conversion gives 0, midnight.
  const std::tm* local = std::localtime(&now);
  if (!local) return 0.0;
  return local->tm_hour * 3600.0 + local->tm_min * 60.0 + local->tm_sec;
}

void presentersource::event(const eventreport& e) {
  lastplain = plainkey(e.kind, e.value);
}

presenterinfo presentersource::info(const frameview& last, const presentertimes& t,
                                    const std::string& record, const std::string& note) const {
  presenterinfo i;
  i.status = statuslines(last);
  i.help = scenehelp(lastplain);
  i.keyline = session::keyline();
  i.changed = changed.items();
  i.elapsed = t.elapsed;
  i.clock = timeofday(t.timeofday);
  i.rate = t.rate;
  i.dropped = t.dropped;
  i.record = record.empty() ? "not recording" : record;
  i.keys = keyhelp();
  i.note = note;
  return i;
}
