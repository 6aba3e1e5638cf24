// The name of a type as its code spells it ("dossiersample"), from the compiler's run-time type
// information: what the records and dumps call a scene's class.
#pragma once

#include <string>
#include <typeinfo>

std::string plaintypename(const std::type_info& type);
