#include "player/platform/files.h"

#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/winapi.h"
#include "player/platform/devicenames.h"
#include "player/platform/paths.h"
#include "player/platform/windows/systemerror.h"
#include "player/platform/windows/widetext.h"

// Every call is the wide one, so that a name beyond the code page reaches the file system.

int openforreading(const std::string& name) {
  return _wopen(pathof(name).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

void closedescriptor(int descriptor) {
  _close(descriptor);
}

std::FILE* openforwriting(const std::string& name) {
  return _wfopen(pathof(name).c_str(), L"wb");
}

std::FILE* createnewfile(const std::string& name, bool& alreadythere, std::string& error) {
  const std::filesystem::path path = pathof(name);
  int made = _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                    _S_IREAD | _S_IWRITE);
  alreadythere = made == -1 && errno == EEXIST;
  std::FILE* file = made == -1 ? nullptr : _fdopen(made, "wb");
  if (!file) {
    error = std::strerror(errno);
    if (made != -1) {
      _close(made);
      _wremove(path.c_str());
    }
  }
  return file;
}

bool writable(const std::string& name, std::string& error) {
  if (_waccess(pathof(name).c_str(), 2) == 0) return true;
  error = std::strerror(errno);
  return false;
}

// Counted in UTF-16 units. Every file system Windows writes to (NTFS, ReFS, FAT32, exFAT, UDF)
// takes 255 of them in a name; asking the volume (GetVolumeInformationW) makes wine complain on
// standard error where it cannot read a drive's label.
bool namefits(const std::string&, const std::string& component) {
  constexpr size_t longest = 255;
  return widetext(component).size() <= longest;
}

bool replacefile(const std::string& from, const std::string& to, std::string& error) {
  if (MoveFileExW(pathof(from).c_str(), pathof(to).c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
  DWORD code = GetLastError();
  const bool held = code == ERROR_ACCESS_DENIED || code == ERROR_SHARING_VIOLATION ||
                    code == ERROR_LOCK_VIOLATION;
  error = held ? "another program holds it open (" + systemerror(code) + ")" : systemerror(code);
  return false;
}

bool isdevice(const std::string& name) {
  if (name.starts_with("\\\\.\\") || name.starts_with("//./")) return true;
  size_t folder = name.find_last_of("/\\:");
  return reserveddevicename(folder == std::string::npos ? name : name.substr(folder + 1));
}

bool samename(const std::string& a, const std::string& b) {
  return CompareStringOrdinal(widetext(a).c_str(), -1, widetext(b).c_str(), -1, TRUE) == CSTR_EQUAL;
}

long processnumber() {
  return static_cast<long>(_getpid());
}
