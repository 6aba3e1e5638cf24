#include "platform/typename.h"

#include <cxxabi.h>

#include <cstdlib>

// Both platforms' compilers (g++, clang and mingw-w64's g++) keep the Itanium C++ ABI's
// mangled names, which its demangler reads back.
std::string plaintypename(const std::type_info& type) {
  const char* mangled = type.name();
  int status = 0;
  char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string result = status == 0 && plain ? plain : mangled;
  std::free(plain);
  return result;
}
