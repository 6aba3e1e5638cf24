/*
 * Resolves the paths that a catalogue writes and lists a folder's pictures in a number-aware
 * order. contentpath first judges the path as written, then has contentfile join it to the folder,
 * and compares the two locations with their links followed. picturesin filters the folder's
 * entries through picturename and sorts them with namebefore.
 */
#include "player/files/contentpaths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "player/platform/paths.h"

namespace fs = std::filesystem;

namespace {

bool isdigit(char c) {
  return c >= '0' && c <= '9';
}

// The end of the run of digits that starts at from.
size_t digitsend(const std::string& s, size_t from) {
  while (from < s.size() && isdigit(s[from])) ++from;
  return from;
}

// Whether the plain path lies inside the plain folder (both made absolute, links followed).
bool inside(const fs::path& path, const fs::path& folder) {
  // Compared by whole components, not as text: /a/bc seen from /a/b is ../bc and so outside,
  // though the texts share a beginning. The folder itself gives "." and counts as inside; an empty
  // result means that no relative path exists.
  const fs::path relative = path.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

bool contentpath(const std::string& folder, const std::string& written, std::string& path,
                 std::string& why) {
  const fs::path given = pathof(written);
  if (written.empty() || given.has_root_path()) {
    why = "expected a path relative to the catalogue's folder";
    return false;
  }
  // Normalising first leaves a leading ".." only where the path really climbs out: a/../b becomes
  // b and passes, a/../../b becomes ../b and is refused.
  const fs::path normal = given.lexically_normal();
  if (!normal.empty() && *normal.begin() == "..") {
    why = "it leads outside the catalogue's folder";
    return false;
  }
  path = contentfile(folder, written);
  std::error_code failed, failedbase;
  const fs::path real = fs::weakly_canonical(pathof(path), failed);
  const fs::path realbase = fs::weakly_canonical(pathof(folder.empty() ? "." : folder), failedbase);
  if (!failed && !failedbase && !inside(real, realbase)) {
    why = "it leads outside the catalogue's folder through a link";
    return false;
  }
  return true;
}

std::string contentfile(const std::string& folder, const std::string& written) {
  const fs::path base = pathof(folder.empty() ? "." : folder);
  return nameof((base / pathof(written)).lexically_normal());
}

bool picturename(const std::string& name) {
  std::string extension = nameof(pathof(name).extension());
  std::transform(extension.begin(), extension.end(), extension.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return extension == ".png" || extension == ".jpg" || extension == ".jpeg" || extension == ".bmp";
}

bool namebefore(const std::string& a, const std::string& b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (isdigit(a[i]) && isdigit(b[j])) {
      // The numbers without their leading zeros: the longer is the larger, else digit by digit.
      const size_t aend = digitsend(a, i), bend = digitsend(b, j);
      while (i + 1 < aend && a[i] == '0') ++i;
      while (j + 1 < bend && b[j] == '0') ++j;
      // Comparing the lengths first avoids converting the digits, so a long number cannot
      // overflow. For "slide2" and "slide10" it is 1 digit against 2, and "slide2" comes first.
      if (aend - i != bend - j) return aend - i < bend - j;
      const int order = a.compare(i, aend - i, b, j, bend - j);
      if (order != 0) return order < 0;
      i = aend;
      j = bend;
      continue;
    }
    if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
    ++i;
    ++j;
  }
  if (i < a.size() || j < b.size()) return j < b.size();
  // Different names reach this line only when leading zeros are all that sets them apart. Their
  // bytes put "01" before "1"; without this, sort could leave them in either order.
  return a < b;
}

bool picturesin(const std::string& folder, std::vector<std::string>& names, std::string& why) {
  names.clear();
  std::error_code failed;
  fs::directory_iterator entries(pathof(folder), failed);
  for (; !failed && entries != fs::directory_iterator(); entries.increment(failed)) {
    const std::string name = nameof(entries->path().filename());
    // Each entry has its own error code, so one that cannot be examined is left out without
    // failing the whole listing.
    std::error_code notafile;
    if (picturename(name) && fs::is_regular_file(entries->path(), notafile)) names.push_back(name);
  }
  if (failed) {
    why = failed.message();
    return false;
  }
  std::sort(names.begin(), names.end(), namebefore);
  return true;
}
