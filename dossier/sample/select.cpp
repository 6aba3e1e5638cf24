// The sample dossier's commands that show, hide and select children, flip shared flags, run
// macros and reset the scene: the modes b, c, f, l, r, s, t, v, w and x.
#include "dossier/sample/commandname.h"
#include "dossier/sample/sample.h"

void dossiersample::toggleflag(const char* name) {
  const char* flag = eq(name, nullptr);
  ds(flag, ds(flag, -1) == 0 ? 1 : 0);
}

void dossiersample::togglechild(const char* name) {
  if (dxscene* child = lst(eq(name, nullptr), nullptr)) child->exclude(child->exclude() ? 0 : 1);
}

// The exclusive select family: the slot of each operation, whether it shows the child before
// it hides the slot's old occupant, and whether the new occupant restarts its timed run.
struct dossiersample::exclusiveslot {
  dxscene* dossiersample::*slot;
  bool showfirst;
  bool restart;
};

namespace {

const dossiersample::exclusiveslot focusslot = {&dossiersample::focus, false, false};
const dossiersample::exclusiveslot walkerslot = {&dossiersample::walker, false, false};
const dossiersample::exclusiveslot currentslot = {&dossiersample::current, true, true};
const dossiersample::exclusiveslot lectureslot = {&dossiersample::lecture, true, false};

}  // namespace

void dossiersample::selectfocus(const char* name) {
  selectexclusive(focusslot, name);
}
void dossiersample::selectwalker(const char* name) {
  selectexclusive(walkerslot, name);
}
void dossiersample::selectcurrent(const char* name) {
  selectexclusive(currentslot, name);
}
void dossiersample::selectlecture(const char* name) {
  selectexclusive(lectureslot, name);
}

// A hidden child is shown exclusively and fills the slot; a shown one is hidden and empties
// it. Showing first means that a child still recorded in the slot while hidden (after a
// reset) is shown and at once hidden again as the old occupant.
void dossiersample::selectexclusive(const exclusiveslot& how, const char* name) {
  dxscene* child = lst(eq(name, nullptr), nullptr);
  if (!child) return;
  dxscene*& slot = this->*how.slot;
  if (child->exclude()) {
    if (how.showfirst) child->exclude(0);
    if (slot) slot->exclude(1);
    if (!how.showfirst) child->exclude(0);
    slot = child;
  } else {
    child->exclude(1);
    slot = nullptr;
  }
  if (how.restart && slot) slot->interval(now(), 5.0);
}

void dossiersample::resetcommand() {
  if (iopt("exec", 0) == 0) {
    cm("last", history);
    historylen = 0;
    history[0] = '\0';
  }
  for (int i = 0; i <= 10; ++i) switches[i] = 1;
  auto keys = children.search();
  // The host never enters a null child; the test keeps a foreign one from crashing the reset.
  while (const dvstring* key = keys())
    if (dxscene* child = children[*key]) child->exclude(1);
  ds("alternate", 0);
  for (const char* flag : {"character", "hall", "floor", "wall", "movie", "frame"}) ds(flag, 1);
}

// 'w' toggles "b:w", the flag "wall", like every other letter with an alias.
void dossiersample::flagcommand(char c, const char*, const char*) {
  if (c == 'a') {
    toggleflag("displace:a");
  } else if (c == 'z') {
    toggleflag("displace:z");
  } else if (isdigitkey(c)) {
    if (ds("displace:a", -1)) ds("a", c - '0');
    if (ds("displace:z", -1)) ds("z", c - '0');
    toggleflag(commandname("%c", c));
  } else {
    toggleflag(commandname("b:%c", c));
  }
}

void dossiersample::macrocommand(char c, const char*, const char*) {
  execute(commandname("c:%c", c));
}

void dossiersample::flipcommand(char c, const char*, const char*) {
  if (c == 'r' || c == 's') {
    toggleflag("focus:stop");
  } else if (isdigitkey(c)) {
    ds("flip", 1);
    ds("focus", c - '0');
  }
}

void dossiersample::lecturecommand(char c, const char*, const char*) {
  selectlecture(commandname("l:%c", c));
}

void dossiersample::runcommand(char c, const char*, const char*) {
  if (c == 'a') {
    resetcommand();
  } else if (c >= '1' && c <= '9') {
    toggleflag(fm("run:%c", c));
  }
}

void dossiersample::slidescommand(char c, const char*, const char*) {
  selectcurrent(commandname("s:%c", c));
}

void dossiersample::textcommand(char c, const char*, const char*) {
  if (c == 'x') {
    toggleflag("t:x");
  } else if (c == 'm') {
    toggleflag("t:m");
  } else {
    selectfocus(commandname("t:%c", c));
  }
}

void dossiersample::viewcommand(char c, const char*, const char*) {
  if (c == 'a') {
    ds("flip", 1);
  } else if (c == 'p') {
    ds("flip", 1);
    ds("focus", 4);
  } else if (c == 's') {
    toggleflag("mode:shift");
  } else {
    toggleflag(commandname("v:%c", c));
    if (ds("mode:shift", -1)) toggleflag(commandname("shift:%c", c));
  }
}

namespace {

// The fixed command texts of w mode; each ends in w mode.
const struct {
  char c;
  const char* commands;
} watertexts[] = {{'b', "npbwfmnw"}, {'r', "nprwfmnw"},         {'i', "npiwfmnw"},
                  {'m', "npmwfnw"},  {'x', "nprmnpbfnwenxwnw"}, {'z', ":pxmbf:we:xw:w"}};

}  // namespace

void dossiersample::watercommand(char c, const char*, const char*) {
  if (const auto* row = rowof(watertexts, c)) {
    execute(row->commands);
  } else {
    toggleflag(commandname("w:%c", c));
  }
}

// 'w' toggles "x:w", the child "water", like every other character with an alias.
void dossiersample::showcommand(char c, const char*, const char*) {
  if (c == 'v') {
    // Before loading, or on a host without the casus text, there are no slides to restart.
    if (dxscene* slides = sc("slides", nullptr)) slides->interval(now(), 5.0);
  }
  togglechild(commandname("x:%c", c));
}
