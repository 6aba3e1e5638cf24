/*
 * Maps each file operation onto one or two POSIX calls and reports failure as null, -1 or false,
 * the reason left in errno or copied into error. Nothing is kept between calls. Whatever is opened
 * here is close-on-exec, so a program this process starts does not inherit it.
 */
#include "player/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

int openforreading(const std::string& name) {
  return open(name.c_str(), O_RDONLY | O_CLOEXEC);
}

void closedescriptor(int descriptor) {
  close(descriptor);
}

std::FILE* openforwriting(const std::string& name) {
  return std::fopen(name.c_str(), "wbe");
}

std::FILE* createnewfile(const std::string& name, bool& alreadythere, std::string& error) {
  // O_EXCL makes the check and the creation one step: of two processes trying one name, only one
  // gets the file.
  int made = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  alreadythere = made == -1 && errno == EEXIST;
  std::FILE* file = made == -1 ? nullptr : fdopen(made, "wb");
  if (!file) {
    // Taken before close and unlink, which may change errno.
    error = std::strerror(errno);
    if (made != -1) {
      close(made);
      unlink(name.c_str());
    }
  }
  return file;
}

// As the system judges it for the user the player runs as (root may write a read-only file).
bool writable(const std::string& name, std::string& error) {
  if (faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) == 0) return true;
  error = std::strerror(errno);
  return false;
}

bool namefits(const std::string& folder, const std::string& component) {
  errno = 0;
  long longest = pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  // pathconf also gives -1 on an error, so a folder that does not exist is measured by NAME_MAX
  // (255) too.
  if (longest <= 0) longest = NAME_MAX;  // no limit told: the usual one
  return component.size() <= static_cast<size_t>(longest);
}

bool replacefile(const std::string& from, const std::string& to, std::string& error) {
  if (std::rename(from.c_str(), to.c_str()) == 0) return true;
  error = std::strerror(errno);
  return false;
}

bool isdevice(const std::string& name) {
  struct stat about;
  // stat follows links: a link to /dev/null is a device, a name with nothing behind it is not.
  return stat(name.c_str(), &about) == 0 && !S_ISREG(about.st_mode) && !S_ISDIR(about.st_mode);
}

bool samename(const std::string& a, const std::string& b) {
  return a == b;
}

long processnumber() {
  return static_cast<long>(getpid());
}
