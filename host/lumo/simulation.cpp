/*
 * Keeps pending events in a binary heap and fires them in order of time. The queue and each
 * event's waitingin must agree: scheduling sets the pointer, while firing, cancelling and clearing
 * reset it.
 */
#include "lumo/simulation.h"

#include <algorithm>

#include "lumo/event.h"

// std::push_heap keeps the largest first; "later" makes the earliest entry the largest.
bool simulation::later(const entry& a, const entry& b) {
  if (a.due != b.due) return a.due > b.due;
  return a.order > b.order;
}

int simulation::schedule(event* e, double delay) {
  if (!e) return 0;
  if (e->waitingin) e->waitingin->passivate(e);
  queue.push_back({time() + delay, ++scheduled, e});
  std::push_heap(queue.begin(), queue.end(), later);
  e->waitingin = this;
  return 1;
}

void simulation::remove(size_t index) {
  queue[index].what->waitingin = nullptr;
  queue[index] = queue.back();
  queue.pop_back();
  // The last entry, moved into the gap, may be out of order with those above or below it, so the
  // whole heap is rebuilt.
  std::make_heap(queue.begin(), queue.end(), later);
}

int simulation::passivate(event* e) {
  if (!e || e->waitingin != this) return 0;
  for (size_t i = 0; i < queue.size(); ++i) {
    if (queue[i].what == e) {
      remove(i);
      return 1;
    }
  }
  return 0;
}

int simulation::run(double until) {
  int fired = 0;
  bool outer = !firing;  // a run started from inside a firing keeps the outer one's state
  firing = true;
  while (!queue.empty() && queue.front().due <= until && fired < maxfirings) {
    std::pop_heap(queue.begin(), queue.end(), later);
    entry next = queue.back();
    queue.pop_back();
    // Reset before the call, so that the event can schedule itself again or be deleted while it
    // fires.
    next.what->waitingin = nullptr;
    // With until at 100, an event due at 30 lies before 40 and fires as if at 100; one due at 50
    // fires at 50.
    firingtime = next.due < until - simulationcatchup ? until : next.due;
    ++fired;
    (*next.what)();
  }
  if (outer) firing = false;
  // A run up to an earlier time does not turn the clock back.
  hostclock = std::max(hostclock, until);
  return fired;
}

bool simulation::pending(const event* e, double* due) const {
  for (const entry& waiting : queue) {
    if (waiting.what == e) {
      if (due) *due = waiting.due;
      return true;
    }
  }
  return false;
}

void simulation::clear() {
  for (entry& waiting : queue) waiting.what->waitingin = nullptr;
  queue.clear();
  scheduled = 0;
  hostclock = 0.0;
  firingtime = 0.0;
  firing = false;
}
