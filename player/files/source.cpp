/*
 * Feeds standard input or an opened file to an istream through one small buffer, refilled by
 * underflow when it runs empty. readwhole drains such a source into a string under a size limit
 * and tells a read error from the end.
 */
#include "player/files/source.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <istream>
#include <stdexcept>
#include <system_error>

#include "player/platform/files.h"
#include "player/platform/paths.h"
#include "player/platform/streams.h"

filesource::filesource() : descriptor(standardinputdescriptor) {}

filesource::~filesource() {
  if (owned) closedescriptor(descriptor);
}

bool filesource::open(const std::string& path) {
  std::error_code ignored;
  // On POSIX a folder can be opened for reading and fails only at the first read, so it is refused
  // here.
  if (std::filesystem::is_directory(pathof(path), ignored)) {
    failure = "it is a folder";
    return false;
  }
  int opened = openforreading(path);
  if (opened == -1) {
    failure = std::strerror(errno);
    return false;
  }
  if (owned) closedescriptor(descriptor);
  descriptor = opened;
  owned = true;
  return true;
}

filesource::int_type filesource::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  long got = readsome(descriptor, buffer, sizeof buffer);
  if (got < 0) {
    failure = std::strerror(errno);
    throw std::runtime_error(failure);
  }
  if (got == 0) return traits_type::eof();
  setg(buffer, buffer, buffer + got);
  return traits_type::to_int_type(*gptr());
}

wholeread readwhole(filesource& source, size_t limit, std::string& text) {
  std::istream in(&source);
  text.clear();
  char chunk[4096];
  // The last chunk is usually short and fails the read, yet its bytes count: 5000 bytes come as
  // 4096, then 904.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    if (text.size() + static_cast<size_t>(in.gcount()) > limit) return wholeread::toolong;
    text.append(chunk, static_cast<size_t>(in.gcount()));
  }
  return in.bad() ? wholeread::failed : wholeread::read;
}
