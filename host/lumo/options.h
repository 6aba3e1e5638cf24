// A scene's options: one store of texts and one of pointers, both by name.
#pragma once

#include <string>

#include "lumo/textmap.h"

struct optionstore {
  textmap<std::string> texts;
  textmap<void*> pointers;
};
