// Text helpers of the runtime.
#pragma once

#include "platform/api.h"

class LUMO_API handler {
 public:
  // text without one pair of enclosing double quotes; text itself when it has none; null
  // for null. A stripped result lives in a ring of host buffers and stays valid for the next
  // several calls.
  static const char* unquote(const char* text);
};
