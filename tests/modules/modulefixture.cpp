#include "modules/modulefixture.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

stderrcapture::stderrcapture() {
  std::fflush(stderr);
  char name[] = "/tmp/qem-stderr-XXXXXX";
  file = mkstemp(name);
  unlink(name);
  saved = dup(2);
  dup2(file, 2);
}

stderrcapture::~stderrcapture() {
  std::fflush(stderr);
  dup2(saved, 2);
  ::close(saved);
  ::close(file);
}

std::string stderrcapture::text() {
  std::fflush(stderr);
  std::string all;
  char buffer[4096];
  off_t at = 0;
  ssize_t got;
  while ((got = pread(file, buffer, sizeof buffer, at)) > 0) {
    all.append(buffer, static_cast<size_t>(got));
    at += got;
  }
  return all;
}

void modulefixture::TearDown() {
  host::reset();
  while (!opened.empty()) close(opened.back());
}

std::string modulefixture::path(const char* name) {
  return std::string(QEM_PLUGIN_DIR) + "/" + name + ".so";
}

void* modulefixture::open(const char* name) {
  void* module = dlopen(path(name).c_str(), RTLD_NOW | RTLD_LOCAL);
  EXPECT_NE(module, nullptr) << dlerror();
  if (module) opened.push_back(module);
  return module;
}

void modulefixture::close(void* module) {
  opened.erase(std::remove(opened.begin(), opened.end(), module), opened.end());
  dlclose(module);
}

int modulefixture::enter(void* module, const char* entry) {
  auto* call = reinterpret_cast<int (*)()>(dlsym(module, entry));
  EXPECT_NE(call, nullptr) << entry;
  return call ? call() : 0;
}
