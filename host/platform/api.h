// Symbol visibility of the host libraries and of the plug-ins' entries.
//
// On Windows a library's interface is what it marks __declspec(dllexport); its users see the
// same declarations as __declspec(dllimport). CMake defines lumo_EXPORTS and qem_EXPORTS
// while it builds those two libraries. On ELF everything is compiled with hidden visibility
// and these marks make a symbol part of a library's interface.
#pragma once

#ifdef _WIN32
#ifdef lumo_EXPORTS
#define LUMO_API __declspec(dllexport)
#else
#define LUMO_API __declspec(dllimport)
#endif
#ifdef qem_EXPORTS
#define QEM_API __declspec(dllexport)
#else
#define QEM_API __declspec(dllimport)
#endif
#define QEM_EXPORT __declspec(dllexport)
#else
#define LUMO_API __attribute__((visibility("default")))
#define QEM_API __attribute__((visibility("default")))
#define QEM_EXPORT __attribute__((visibility("default")))
#endif
