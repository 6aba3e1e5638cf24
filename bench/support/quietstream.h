// A standard stream sent to /dev/null while a benchmark runs: the modules' notifications on the
// standard error stream, the player's account on standard output, so that a terminal's speed
// is not measured.
#pragma once

class quietstream {
 public:
  // descriptor: 1 (standard output) or 2 (standard error).
  explicit quietstream(int descriptor);
  ~quietstream();
  quietstream(const quietstream&) = delete;
  quietstream& operator=(const quietstream&) = delete;

 private:
  int descriptor;
  int saved = -1;
};
