// The few Windows calls and types that the plug-ins use, for an ELF platform.
#pragma once

#include "platform/api.h"

typedef int BOOL;
typedef unsigned long DWORD;
typedef void* HINSTANCE;
typedef void* LPVOID;
#define WINAPI
#define TRUE 1
#define FALSE 0

// Reason codes of the per-library entry notification.
#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH 2
#define DLL_THREAD_DETACH 3

// The per-library entry notification. A plug-in defines it; on ELF the module's load-time
// constructor and unload-time destructor call it with DLL_PROCESS_ATTACH and
// DLL_PROCESS_DETACH (platform/linux/dllentry.cpp).
extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);

// printf-style formatting into a caller's buffer. Like the platform's own, it writes at most
// wsprintfmax bytes, the terminating NUL included, and returns the number of characters
// written without the NUL: wsprintfcut for a line it cut.
constexpr int wsprintfmax = 1024;
constexpr int wsprintfcut = wsprintfmax - 1;
QEM_API int wsprintfA(char* buffer, const char* format, ...) __attribute__((format(printf, 2, 3)));
