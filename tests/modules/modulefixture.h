// Loading the built plug-in modules through the platform's loader (dlopen, LoadLibraryA), and
// reading what they write on the standard error stream.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "support/hostfixture.h"

// Captures what is written to file descriptor 2 while it lives.
class stderrcapture {
 public:
  stderrcapture();
  ~stderrcapture();
  // Everything written so far.
  std::string text();

 private:
  FILE* file;
  int saved = -1;
};

// Opens modules and closes them again after the host has been reset, so that no scene
// outlives its code.
class modulefixture : public hostfixture {
 protected:
  void TearDown() override;
  // Opens build/lib/NAME.so (NAME.dll on Windows); fails the test when it cannot.
  void* open(const char* name);
  void close(void* module);
  // Calls the module's entry; returns its result.
  static int enter(void* module, const char* entry);
  static std::string path(const char* name);

 private:
  std::vector<void*> opened;
};
