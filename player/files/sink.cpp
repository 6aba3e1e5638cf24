#include "player/files/sink.h"

#include <cerrno>
#include <cstring>

filesink::~filesink() {
  if (file && owned) std::fclose(file);
}

void filesink::attach(std::FILE* opened, bool borrowed) {
  if (file && owned) std::fclose(file);
  file = opened;
  owned = !borrowed;
  failure.clear();
  // A file of its own is written unbuffered, this buffer its only one; a borrowed one keeps its
  // buffering (a terminal's, for one) and is written out at each sync.
  if (owned) std::setvbuf(file, nullptr, _IONBF, 0);
  setp(buffer, buffer + sizeof buffer);
}

bool filesink::close() {
  if (!file) return failure.empty();
  drain();
  errno = 0;
  if (owned && std::fclose(file) != 0 && failure.empty())
    failure = std::strerror(errno ? errno : EIO);
  file = nullptr;
  setp(nullptr, nullptr);
  return failure.empty();
}

bool filesink::put(const char* bytes, size_t size) {
  if (!failure.empty() || !file) return false;
  errno = 0;
  if (size == 0 || std::fwrite(bytes, 1, size, file) == size) return true;
  failure = std::strerror(errno ? errno : EIO);
  return false;
}

bool filesink::drain() {
  const size_t pending = static_cast<size_t>(pptr() - pbase());
  setp(buffer, buffer + sizeof buffer);
  return put(buffer, pending);
}

filesink::int_type filesink::overflow(int_type c) {
  if (!drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

// A write as long as the buffer or longer goes out at once, after what is pending.
std::streamsize filesink::xsputn(const char* s, std::streamsize n) {
  if (n < epptr() - pptr()) {
    std::memcpy(pptr(), s, static_cast<size_t>(n));
    pbump(static_cast<int>(n));
    return n;
  }
  if (!drain() || !put(s, static_cast<size_t>(n))) return 0;
  return n;
}

int filesink::sync() {
  if (!drain()) return -1;
  if (owned) return 0;
  errno = 0;
  if (std::fflush(file) == 0) return 0;
  if (failure.empty()) failure = std::strerror(errno ? errno : EIO);
  return -1;
}
