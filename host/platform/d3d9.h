// The Direct3D 9 device and texture types. On Windows they are the system's own (<d3d9.h>):
// the host's device forwards to a real device, and textures are real textures of it
// (platform/windows/). Elsewhere a tiny recording device and stand-in textures
// (platform/linux/).
#pragma once

#ifdef _WIN32
#include <d3d9.h>

#include "platform/winapi.h"
#include "platform/windows/macros.h"
#else
#include "platform/linux/d3d9.h"
#endif
