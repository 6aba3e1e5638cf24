/*
 * Strips one enclosing pair of quotes into a static ring of four strings, so a stripped result is
 * overwritten by the fourth stripping call after it.
 */
#include "lumo/handler.h"

#include <cstring>
#include <string>

const char* handler::unquote(const char* text) {
  if (!text) return nullptr;
  size_t length = std::strlen(text);
  if (length < 2 || text[0] != '"' || text[length - 1] != '"') return text;
  static std::string ring[4];
  static unsigned next = 0;
  std::string& stripped = ring[next++ % 4];
  stripped.assign(text + 1, length - 2);
  return stripped.c_str();
}
