// The one exported entry of qem-dossier.
#pragma once

extern "C" int load_dossier();
