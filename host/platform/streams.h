// The standard streams as byte streams.
#pragma once

#include "platform/api.h"

// Makes standard input, output and error pass bytes unchanged, so that a program writes the
// same bytes on every platform (Windows would otherwise write each line end as CR LF).
QEM_API void binarystdio();
