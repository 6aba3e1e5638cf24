// The sample dossier's event handling: the key history, the published meta texts, the named
// events, the mode register and the two ways out (consumed, or passed to the base handler).
#include <cstring>

#include "common/consume.h"
#include "dossier/sample/sample.h"

namespace {

// The arrows and the direction letter that each gives the walker.
const struct {
  const char* value;
  char direction;
} arrows[] = {{"up", 'w'}, {"down", 'z'}, {"left", 'a'}, {"right", 'd'}};

}  // namespace

int dossiersample::handle(const char* kind, const char* value) {
  // A missing text is taken as the empty text, whose first character is NUL.
  if (!kind) kind = "";
  if (!value) value = "";
  const bool key = std::strcmp(kind, "key") == 0;
  const char c = value[0];

  if (key && iopt("exec", 0) == 0) remember(c);
  publish(c);
  if (namedevent(kind, value)) return consume(*this, kind, value);
  if (!key) return dxscene::handle(kind, value);

  if (c == 'n' || c == ':' || c == ';') {
    mode = 'n';
    cm("meta:c", "-");
    return consume(*this, kind, value);
  }
  // Any character selects a mode, also one without commands (the NUL of an empty value too).
  if (mode == 'n') {
    mode = c;
    return consume(*this, kind, value);
  }
  if (!command(c, kind, value)) return dxscene::handle(kind, value);
  return consume(*this, kind, value);
}

// history holds at most 63 characters and its NUL: further characters are dropped until the
// reset command empties it. lastkey follows every key all the same.
void dossiersample::remember(char c) {
  lastkey = c;
  if (historylen >= static_cast<int>(sizeof history) - 1) return;
  history[historylen] = c;
  ++historylen;
  history[historylen] = '\0';
}

void dossiersample::publish(char c) {
  cm("meta:m", mode == 'm' ? "-" : fm("%c", metamark));
  cm("meta:o", fm("%c", c));
  cm("meta:c", mode == 'n' ? ":" : fm("%c", mode));
}

// The arrows, "stop" and the keys space, back, return and tab, whatever the mode. Returns
// true when the event was one of them.
bool dossiersample::namedevent(const char* kind, const char* value) {
  for (const auto& arrow : arrows) {
    if (!check(kind, value, "arrow", arrow.value)) continue;
    if (walker) {
      walking = 1;
      setwalkdir(arrow.direction);
    }
    // The left arrow also reaches the base handler without a walker or with Control held.
    if (std::strcmp(arrow.value, "left") == 0 && (!walker || _ctrl(-1)))
      dxscene::handle(kind, value);
    return true;
  }
  if (std::strcmp(kind, "stop") == 0) {
    walking = 0;
    return true;
  }
  if (check(kind, value, "key", "space")) {
    mode = 'n';
    cm("meta:c", ":");
    walking = 0;
    if (walker) ds("shoot", 1);
    if (lecture) lecture->handle(kind, value);
    if (current) {
      current->next(1);
      if (_ctrl(-1)) current->interval(now(), 5.0);
    }
    return true;
  }
  if (check(kind, value, "key", "back")) {
    if (current) current->next(-1);
    if (lecture) lecture->handle(kind, value);
    return true;
  }
  if (check(kind, value, "key", "return")) {
    if (current) current->next(1);
    if (lecture) lecture->handle(kind, value);
    return true;
  }
  if (check(kind, value, "key", "tab")) {
    if (current) current->exclude(current->exclude() == 0 ? 1 : 0);
    if (lecture) lecture->handle(kind, value);
    return true;
  }
  return false;
}

// walkdir becomes the one-letter text of a direction.
void dossiersample::setwalkdir(char direction) {
  walkdir[0] = direction;
  walkdir[1] = '\0';
}
