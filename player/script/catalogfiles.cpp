/*
 * Turns the paths of one catalogue line into the entry's content and keeps running totals over the
 * whole catalogue. read() chooses by the entry's kind; a path is then resolved against the folder,
 * checked and read, and a slide set sends its pictures one by one through the same picture() step
 * that a texture uses. readcatalog keeps one object for all its lines, so a file named by two
 * entries is counted once. On failure, why holds the reason from below, wrapped in what was being
 * read.
 */
#include "player/script/catalogfiles.h"

#include <filesystem>
#include <istream>
#include <system_error>

#include "player/files/contentpaths.h"
#include "player/files/pictureheader.h"
#include "player/files/source.h"
#include "player/files/textlines.h"
#include "player/observers/text.h"
#include "player/platform/files.h"
#include "player/platform/paths.h"

namespace {

// Whether path is a file to read: not missing, not a folder, and not a device or a pipe,
// which a read could wait on for ever.
bool plainfile(const std::string& path, std::string& why) {
  // status() follows links, so a link to a plain file passes; given an error code, it reports a
  // failure there instead of throwing.
  std::error_code failed;
  const std::filesystem::file_status status = std::filesystem::status(pathof(path), failed);
  if (failed) {
    why = failed.message();
  } else if (std::filesystem::is_directory(status)) {
    why = "it is a folder";
  } else if (!std::filesystem::is_regular_file(status) || isdevice(path)) {
    why = "it is not a plain file (a device or a pipe)";
  } else {
    return true;
  }
  return false;
}

// What the picture file at path claims; false, with why, when it cannot be read or is no
// picture this host takes.
bool readheader(const std::string& path, pictureheader& header, std::string& why) {
  if (!plainfile(path, why)) return false;
  filesource file;
  if (!file.open(path)) {
    why = file.error();
    return false;
  }
  std::istream in(&file);
  if (readpictureheader(in, header, why)) return true;
  if (in.bad()) why = file.error();  // a read error, not the file's form
  return false;
}

}  // namespace

bool contentfiles::read(const std::vector<std::string>& paths, catalogentry& entry,
                        std::string& why) {
  // With no path the entry stays as readcatalog made it: a slide set given as a count of 5 keeps
  // its 5 empty slides.
  if (paths.empty()) return true;
  switch (entry.kind) {
    case catalogkind::texture:
      return picture(paths[0], entry.picture, why);
    case catalogkind::slides:
      return slides(paths[0], entry.slides, why);
    case catalogkind::text:
      return text(paths[0], entry.lines, why) &&
             (paths.size() < 2 || slides(paths[1], entry.slides, why));
    default:
      return true;
  }
}

bool contentfiles::picture(const std::string& written, std::string& path, std::string& why) {
  if (!contentpath(folder, written, path, why)) {
    why = "cannot take the picture " + quotedpart(written) + ": " + why;
    return false;
  }
  pictureheader header;
  if (!readheader(path, header, why)) {
    why = "cannot read the picture " + path + ": " + why;
    return false;
  }
  // The key is the resolved path, so a second use adds neither a file nor pixels, though its
  // header is read again. A picture loaded at 1024 by 512 adds 524288.
  if (counted.insert(path).second) {
    inorder.push_back(path);
    const picturesize loaded = loadedsize(header.size);
    total += static_cast<long long>(loaded.width) * loaded.height;
  }
  return true;
}

bool contentfiles::slides(const std::string& written, std::vector<std::string>& pictures,
                          std::string& why) {
  std::string path;
  if (!contentpath(folder, written, path, why)) {
    why = "cannot take the folder " + quotedpart(written) + ": " + why;
    return false;
  }
  std::vector<std::string> names;
  if (!picturesin(path, names, why)) {
    why = "cannot read the folder " + path + ": " + why;
    return false;
  }
  // Refused before any header is read; exactly maxslides pictures pass.
  if (names.size() > static_cast<size_t>(maxslides)) {
    why = "the folder " + path + " holds more than " + std::to_string(maxslides) + " pictures";
    return false;
  }
  // Both art and art/ give art/a.png. The names are joined to the path as written, not to the
  // resolved one, because picture() resolves against the folder itself.
  const std::string within = written.ends_with('/') ? written : written + "/";
  pictures.clear();
  for (const std::string& name : names) {
    std::string file;
    if (!picture(within + name, file, why)) return false;
    pictures.push_back(within + name);
  }
  return true;
}

bool contentfiles::text(const std::string& written, std::string& lines, std::string& why) {
  std::string path;
  if (!contentpath(folder, written, path, why)) {
    why = "cannot take the text " + quotedpart(written) + ": " + why;
    return false;
  }
  if (!plainfile(path, why) || !readtextlines(path, lines, why)) {
    why = "cannot read the text " + path + ": " + why;
    return false;
  }
  if (counted.insert(path).second) inorder.push_back(path);
  return true;
}
