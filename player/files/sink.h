// Writing a file through a stream, so that a write that fails is told with the system's reason
// ("No space left on device") instead of a stream's bare failure.
#pragma once

#include <cstdio>
#include <streambuf>
#include <string>

// A stream buffer over an open C stream, which it closes. After a write fails nothing more is
// written, and error() says why.
class filesink : public std::streambuf {
 public:
  filesink() = default;
  filesink(const filesink&) = delete;
  filesink& operator=(const filesink&) = delete;
  ~filesink() override;

  // Writes to file from now on (unbuffered: this buffer is the only one); it closes the file
  // unless it only borrows it (standard output, whose own buffer it writes out at each sync).
  void attach(std::FILE* file, bool borrowed = false);
  // Writes out what is pending and closes the file; false, with error(), when a write failed.
  bool close();
  const std::string& error() const { return failure; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  // Writes the buffer's bytes out; false when they could not be.
  bool drain();
  // Writes size bytes at bytes; false, keeping the reason, when they could not be.
  bool put(const char* bytes, size_t size);
  std::FILE* file = nullptr;
  bool owned = true;
  std::string failure;
  char buffer[65536];
};
