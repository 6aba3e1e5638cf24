/*
 * Passes each report on to the observers in list order, one call returning before the next begins;
 * the list holds plain pointers, so an observer must stay alive as long as reports may come.
 */
#include "player/run/observer.h"

void observers::take(const record& r) {
  for (observer* o : list) o->take(r);
}
void observers::stage(const std::string& what) {
  for (observer* o : list) o->stage(what);
}
void observers::begin(const command& c, int line) {
  for (observer* o : list) o->begin(c, line);
}
void observers::frame(int n, double clock) {
  for (observer* o : list) o->frame(n, clock);
}
void observers::cut(long long ran) {
  for (observer* o : list) o->cut(ran);
}
void observers::event(const eventreport& e) {
  for (observer* o : list) o->event(e);
}
void observers::state(const scenestate& s) {
  for (observer* o : list) o->state(s);
}
void observers::finish() {
  for (observer* o : list) o->finish();
}
