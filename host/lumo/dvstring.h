// The key type of the runtime's dictionaries.
#pragma once

#include <string>

#include "platform/api.h"

class LUMO_API dvstring {
 public:
  explicit dvstring(const char* text) : value(text ? text : "") {}
  operator const char*() const { return value.c_str(); }
  const std::string& str() const { return value; }

 private:
  std::string value;
};
