// The sample dossier's commands that show, hide and select children, flip shared flags, run
// macros and reset the scene.
#include "dossier/sample/commandname.h"
#include "dossier/sample/sample.h"

void dossiersample::macrocommand(char c, const char*, const char*) {
  execute(commandname("c:%c", c));
}
