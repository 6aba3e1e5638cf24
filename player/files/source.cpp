#include "player/files/source.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <istream>
#include <stdexcept>
#include <system_error>

filesource::~filesource() {
  if (owned) std::fclose(file);
}

bool filesource::open(const std::string& path) {
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) {
    failure = "it is a folder";
    return false;
  }
  std::FILE* opened = std::fopen(path.c_str(), "rb");
  if (!opened) {
    failure = std::strerror(errno);
    return false;
  }
  if (owned) std::fclose(file);
  file = opened;
  owned = true;
  return true;
}

filesource::int_type filesource::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  // Up to the end of a line, so that a script on a pipe or a terminal runs each line as it
  // comes instead of waiting for a buffer to fill.
  size_t got = 0;
  int c = 0;
  while (got < sizeof buffer && (c = std::getc(file)) != EOF) {
    buffer[got++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  if (got == 0 && std::ferror(file)) {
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
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    if (text.size() + static_cast<size_t>(in.gcount()) > limit) return wholeread::toolong;
    text.append(chunk, static_cast<size_t>(in.gcount()));
  }
  return in.bad() ? wholeread::failed : wholeread::read;
}
