// The one exported entry of qem-panorama, and the registration table it runs.
#pragma once

extern "C" int load_panorama();

// Declares the plug-in's scenes, one row after another. load_panorama runs it once; a host
// that is made afresh within one process (a fuzz target) runs it for each fresh host.
void panoramatable();
