// The Windows calls and types that the plug-ins use: DllMain, the per-library entry
// notification, and wsprintfA. On Windows they are the system's own (<windows.h>, user32);
// elsewhere the stand-in in platform/linux/.
#pragma once

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "platform/windows/macros.h"

// user32's wsprintfA writes at most this many bytes, the terminating NUL included. For a line
// it cut there it returns wsprintfcut: user32 as wine has it counts a cut line as
// wsprintfmax, one more than the characters it kept.
constexpr int wsprintfmax = 1024;
constexpr int wsprintfcut = wsprintfmax;
#else
#include "platform/linux/winapi.h"
#endif
