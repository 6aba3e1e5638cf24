/*
 * Holds the one global listener that emit passes records to, and gives each operation its word.
 * Listening replaces the earlier listener without deleting it.
 */
#include "lumo/record.h"

listener* recordlistener = nullptr;

listener::~listener() {
  // A listener already replaced must not unhook its successor when it dies.
  if (recordlistener == this) recordlistener = nullptr;
}

void listen(listener* l) {
  recordlistener = l;
}

const char* recordname(recordop op) {
  switch (op) {
    case recordop::declare:
      return "declare";
    case recordop::message:
      return "message";
    case recordop::display:
      return "display";
    case recordop::texture:
      return "texture";
    case recordop::draw:
      return "draw";
    case recordop::ds:
      return "ds";
    case recordop::cm:
      return "cm";
    case recordop::exec:
      return "exec";
    case recordop::begin:
      return "begin";
    case recordop::end:
      return "end";
    case recordop::walk:
      return "walk";
  }
  return "?";
}
