// The one exported entry of qem-dossier, and the registration table it runs.
#pragma once

extern "C" int load_dossier();

// Declares the plug-in's scenes, one row after another. load_dossier runs it once; a host
// that is made afresh within one process (a fuzz target) runs it for each fresh host.
void dossiertable();
