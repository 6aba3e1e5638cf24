// The mode table: the modes that have commands and the member that carries out a command
// character of each.
#include "dossier/sample/sample.h"

namespace {

struct moderow {
  const char* modes;  // the mode characters of the row
  void (dossiersample::*run)(char c, const char* kind, const char* value);
};

const moderow modetable[] = {
    {"b", &dossiersample::flagcommand},     // shared flags and displacement values
    {"c", &dossiersample::macrocommand},    // the macro "c:" and the character
    {"d", &dossiersample::colourcommand},   // colour effect of "scene:5" and numbered children
    {"f", &dossiersample::flipcommand},     // flip and focus values
    {"g", &dossiersample::walkercommand},   // the walker child (game)
    {"i", &dossiersample::restartcommand},  // restart the timed run of a numbered child
    {"l", &dossiersample::lecturecommand},  // the lecture child
    {"o", &dossiersample::overlaycommand},  // overlay texts
    {"p", &dossiersample::effectcommand},   // effect texts for wall, floor and walk
    {"r", &dossiersample::runcommand},      // the reset command and run flags
    {"s", &dossiersample::slidescommand},   // the slides child (current)
    {"t", &dossiersample::textcommand},     // the text child (focus), caption and message flags
    {"v", &dossiersample::viewcommand},     // view flags
    {"w", &dossiersample::watercommand},    // water flags and fixed command texts
    {"x", &dossiersample::showcommand},     // one child shown or hidden
    {"az0123456789", &dossiersample::texturecommand},  // the mode character is the texture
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
