#include "player/files/output.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "player/platform/files.h"
#include "player/platform/paths.h"

namespace fs = std::filesystem;

namespace {

// How many links are followed before a chain of them is taken for a loop, as Linux does.
constexpr int mostlinks = 40;

// name cut to at most size bytes, not inside a UTF-8 character.
std::string cut(const std::string& name, size_t size) {
  if (name.size() <= size) return name;
  while (size > 0 && (static_cast<unsigned char>(name[size]) & 0xC0) == 0x80) --size;
  return name.substr(0, size);
}

// A new empty file beside target, named after it and opened; null, with error, when none can
// be made. The name is cut so that the fresh name's suffix does not make it longer than the
// file system takes.
std::FILE* freshbeside(const std::string& target, std::string& fresh, std::string& error) {
  const fs::path where = pathof(target);
  const std::string folder = nameof(where.parent_path()), name = nameof(where.filename());
  const std::string stem = ".partial-" + std::to_string(processnumber());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string suffix = attempt ? stem + "-" + std::to_string(attempt) : stem;
    std::string component = name + suffix;
    for (size_t size = name.size(); size > 0 && !namefits(folder, component);)
      component = cut(name, --size) + suffix;
    fresh = nameof(where.parent_path() / pathof(component));
    bool taken = false;
    if (std::FILE* file = createnewfile(fresh, taken, error)) return file;
    if (!taken) break;
  }
  fresh.clear();
  return nullptr;
}

}  // namespace

bool followlinks(const std::string& path, std::string& followed, std::string& error) {
  fs::path at = pathof(path);
  for (int hops = 0;; ++hops) {
    std::error_code failed;
    if (!fs::is_symlink(fs::symlink_status(at, failed))) break;
    if (hops == mostlinks) {
      error = std::make_error_code(std::errc::too_many_symbolic_link_levels).message();
      return false;
    }
    fs::path next = fs::read_symlink(at, failed);
    if (failed) {
      error = failed.message();
      return false;
    }
    at = next.is_absolute() ? next : at.parent_path() / next;
  }
  followed = nameof(at);
  return true;
}

outputfile::~outputfile() {
  discard();
}

void outputfile::discard() {
  sink.close();
  if (fresh.empty()) return;
  std::error_code ignored;
  fs::remove(pathof(fresh), ignored);
  fresh.clear();
}

bool outputfile::open(const std::string& path, std::string& error) {
  discard();
  out.clear();
  std::error_code failed;
  fs::file_status status = fs::status(pathof(path), failed);
  if (fs::is_directory(status)) {
    error = "it is a folder";
    return false;
  }
  // A device is written as it is named: /dev/stdout on a pipe is a link that names no file.
  if (isdevice(path)) {
    target = path;
    std::FILE* file = openforwriting(target);
    if (!file) {
      error = std::strerror(errno);
      return false;
    }
    sink.attach(file);
    return true;
  }
  // A file that is there, however it is named; else the one that a link names, if any.
  if (fs::exists(status)) {
    target = nameof(fs::canonical(pathof(path), failed));
    if (failed) {
      error = failed.message();
      return false;
    }
  } else if (!followlinks(path, target, error)) {
    return false;
  }
  const fs::path where = pathof(target);
  if (fs::is_regular_file(status) && !writable(target, error)) return false;
  if (!namefits(nameof(where.parent_path()), nameof(where.filename()))) {
    error = std::strerror(ENAMETOOLONG);
    return false;
  }
  std::FILE* file = freshbeside(target, fresh, error);
  if (!file) return false;
  sink.attach(file);
  if (fs::is_regular_file(status)) fs::permissions(pathof(fresh), status.permissions(), failed);
  return true;
}

bool outputfile::commit(std::string& error) {
  out.flush();
  if (!sink.close()) {
    error = sink.error();
    discard();
    return false;
  }
  if (fresh.empty()) return true;
  if (!replacefile(fresh, target, error)) {
    error += "; what this run wrote is kept in " + fresh;
    fresh.clear();
    return false;
  }
  fresh.clear();
  return true;
}

bool samefile(const std::string& a, const std::string& b) {
  std::error_code faileda, failedb;
  if (fs::exists(pathof(a), faileda) && fs::exists(pathof(b), failedb))
    return fs::equivalent(pathof(a), pathof(b), faileda);
  // One is not there (yet): the files that links name, if they are links.
  std::string pa = a, pb = b, ignored;
  followlinks(a, pa, ignored);
  followlinks(b, pb, ignored);
  fs::path plaina = fs::weakly_canonical(pathof(pa), faileda),
           plainb = fs::weakly_canonical(pathof(pb), failedb);
  return !faileda && !failedb && samename(nameof(plaina), nameof(plainb));
}

bool regularfile(const std::string& path) {
  std::error_code failed;
  return fs::is_regular_file(pathof(path), failed);
}
