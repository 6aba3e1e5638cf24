#include "modules/modulefixture.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "player/platform/module.h"

// A fresh temporary file (binary, so that line ends stay as written) takes the place of file
// descriptor 2.
stderrcapture::stderrcapture() : file(std::tmpfile()) {
  std::fflush(stderr);
  saved = dup(2);
  dup2(fileno(file), 2);
}

stderrcapture::~stderrcapture() {
  std::fflush(stderr);
  dup2(saved, 2);
  ::close(saved);
  std::fclose(file);
}

std::string stderrcapture::text() {
  std::fflush(stderr);
  std::string all;
  std::rewind(file);
  char buffer[4096];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) all.append(buffer, got);
  return all;  // the file stands at its end again, where the next line is written
}

void modulefixture::TearDown() {
  host::reset();
  while (!opened.empty()) close(opened.back());
}

std::string modulefixture::path(const char* name) {
  return std::string(QEM_PLUGIN_DIR) + "/" + name + moduleending;
}

void* modulefixture::open(const char* name) {
  std::string why;
  void* module = openmodule(path(name), why);
  EXPECT_NE(module, nullptr) << why;
  if (module) opened.push_back(module);
  return module;
}

void modulefixture::close(void* module) {
  opened.erase(std::remove(opened.begin(), opened.end(), module), opened.end());
  closemodule(module);
}

int modulefixture::enter(void* module, const char* entry) {
  auto* call = reinterpret_cast<int (*)()>(modulesymbol(module, entry));
  EXPECT_NE(call, nullptr) << entry;
  return call ? call() : 0;
}
