#include "player/platform/files.h"

#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

bool createnewfile(const std::string& path, bool& alreadythere, std::string& error) {
  int made = _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
  alreadythere = made == -1 && errno == EEXIST;
  if (made == -1) {
    error = std::strerror(errno);
    return false;
  }
  _close(made);
  return true;
}

long processnumber() {
  return static_cast<long>(_getpid());
}
