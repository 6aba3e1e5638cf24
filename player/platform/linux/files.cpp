#include "player/platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

bool createnewfile(const std::string& path, bool& alreadythere, std::string& error) {
  int made = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  alreadythere = made == -1 && errno == EEXIST;
  if (made == -1) {
    error = std::strerror(errno);
    return false;
  }
  close(made);
  return true;
}

long processnumber() {
  return static_cast<long>(getpid());
}
