// The mode table: the modes that have commands and the member that carries out a command
// character of each.
#include "dossier/sample/sample.h"

namespace {

struct moderow {
  const char* modes;  // the mode characters of the row
  void (dossiersample::*run)(char c, const char* kind, const char* value);
};

const moderow modetable[] = {
    {"c", &dossiersample::macrocommand},
};

}  // namespace

bool dossiersample::command(char c, const char* kind, const char* value) {
  for (const moderow& row : modetable) {
    if (!instring(mode, row.modes)) continue;
    (this->*row.run)(c, kind, value);
    return true;
  }
  return false;
}
