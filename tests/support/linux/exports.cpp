/*
 * Lists the dynamic symbols a shared library defines, one name a line, by reading nm's output
 * through a pipe; the result is empty when the pipe cannot be opened.
 */
#include "support/exports.h"

#include <cstdio>
#include <memory>

std::string exported(const std::string& file) {
  std::string command = "nm -D --defined-only " + file + " | awk '{print $3}'";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string names;
  char line[512];
  while (pipe && fgets(line, sizeof line, pipe.get())) names += line;
  return names;
}
