// Symbol visibility of the host libraries and of the plug-ins' entries.
//
// Everything is compiled with hidden visibility; these marks make a symbol part of a
// library's interface, as __declspec(dllexport) does on the plug-ins' home platform.
#pragma once

#define LUMO_API __attribute__((visibility("default")))
#define QEM_API __attribute__((visibility("default")))
#define QEM_EXPORT __attribute__((visibility("default")))
