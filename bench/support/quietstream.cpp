#include "support/quietstream.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace {

// Writes out what the C and C++ streams hold, before their descriptor changes.
void flushall() {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
}

}  // namespace

quietstream::quietstream(int d) : descriptor(d) {
  flushall();
  saved = dup(descriptor);
  const int null = open("/dev/null", O_WRONLY);
  dup2(null, descriptor);
  close(null);
}

quietstream::~quietstream() {
  flushall();
  dup2(saved, descriptor);
  close(saved);
}
