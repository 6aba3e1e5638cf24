// The one exported entry of qem-panorama.
#pragma once

extern "C" int load_panorama();
