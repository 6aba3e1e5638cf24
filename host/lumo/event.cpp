/*
 * Takes a dying event out of its simulation's queue, which would otherwise keep a dangling
 * pointer.
 */
#include "lumo/event.h"

#include "lumo/simulation.h"

event::~event() {
  if (waitingin) waitingin->passivate(this);
}

int event::operator()() {
  return 0;
}
