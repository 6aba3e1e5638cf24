#include "player/files/output.h"

#include <filesystem>
#include <system_error>

#include "player/platform/files.h"

namespace fs = std::filesystem;

namespace {

// A new empty file beside target, named after it; empty, with error, when none can be made.
std::string freshbeside(const std::string& target, std::string& error) {
  const std::string stem = target + ".partial-" + std::to_string(processnumber());
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = attempt ? stem + "-" + std::to_string(attempt) : stem;
    bool taken = false;
    if (createnewfile(name, taken, error)) return name;
    if (!taken) return "";
  }
  return "";
}

}  // namespace

outputfile::~outputfile() {
  discard();
}

void outputfile::discard() {
  if (fresh.empty()) return;
  out.close();
  std::error_code ignored;
  fs::remove(fresh, ignored);
  fresh.clear();
}

bool outputfile::open(const std::string& path, std::string& error) {
  std::error_code failed;
  fs::file_status status = fs::status(path, failed);
  target = path;
  if (fs::is_directory(status)) {
    error = "it is a folder";
    return false;
  }
  if (fs::is_regular_file(status)) {
    target = fs::canonical(path, failed).string();
    if (failed) {
      error = failed.message();
      return false;
    }
  }
  if (!fs::exists(status) || fs::is_regular_file(status)) {
    fresh = freshbeside(target, error);
    if (fresh.empty()) return false;
    if (fs::is_regular_file(status)) fs::permissions(fresh, status.permissions(), failed);
  }
  out.open(fresh.empty() ? target : fresh, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "it cannot be opened";
    discard();
    return false;
  }
  return true;
}

bool outputfile::commit(std::string& error) {
  out.flush();
  if (!out.good()) {
    error = "writing it failed";
    discard();
    return false;
  }
  out.close();
  if (out.fail()) {
    error = "writing it failed";
    discard();
    return false;
  }
  if (fresh.empty()) return true;
  std::error_code failed;
  fs::rename(fresh, target, failed);
  if (failed) {
    error = failed.message();
    discard();
    return false;
  }
  fresh.clear();
  return true;
}

bool samefile(const std::string& a, const std::string& b) {
  std::error_code faileda, failedb;
  if (fs::exists(a, faileda) && fs::exists(b, failedb)) return fs::equivalent(a, b, faileda);
  fs::path plaina = fs::weakly_canonical(a, faileda), plainb = fs::weakly_canonical(b, failedb);
  return !faileda && !failedb && plaina == plainb;
}

bool regularfile(const std::string& path) {
  std::error_code failed;
  return fs::is_regular_file(path, failed);
}
