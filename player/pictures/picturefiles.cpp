/*
 * Writes pictures of the current frame and of the presenter's view under a folder. Both writers
 * first ask free, then try the device; without a drawn frame the one falls back to an SVG sketch
 * and the other writes nothing, and note tells why.
 */
#include "player/pictures/picturefiles.h"

#include <filesystem>
#include <system_error>

#include "player/pictures/svg.h"
#include "player/platform/files.h"
#include "player/platform/paths.h"

bool picturefiles::makefolder(std::string& error) const {
  std::error_code failed;
  const std::filesystem::path where = pathof(folder);
  if (folder.empty() || std::filesystem::is_directory(where, failed)) return true;
  std::filesystem::create_directories(where, failed);
  // Asked again, so that success means a folder really stands there.
  if (!failed && std::filesystem::is_directory(where, failed)) return true;
  error = "cannot make the folder " + folder;
  return false;
}

std::string picturefiles::path(const std::string& name, const char* ending) const {
  if (folder.empty()) return name + ending;
  return nameof(pathof(folder) / pathof(name + ending));
}

void picturefiles::note(const std::string& told) {
  // The whole text is the key: a device lost later is a new reason and is told too.
  if (noted.insert(told).second) notes << "qem-player: " << told << std::endl;
}

bool picturefiles::free(const std::string& name, bool sketched, std::string& error) {
  // Without a guard every name is free. The sketch's path is asked about only when the PNG's
  // passed, so error speaks of the first one refused.
  if (!allowed ||
      (allowed(path(name, ".png"), error) && (!sketched || allowed(path(name, ".svg"), error))))
    return true;
  // Never reset: one refusal marks the rest of the run.
  refusal = true;
  return false;
}

std::string picturefiles::nodrawing() const {
  return drawn ? "the Direct3D device is lost" : why;
}

std::optional<std::string> picturefiles::write(const std::string& name, std::string& error) {
  if (!free(name, true, error)) return std::nullopt;
  if (drawn && drawn->drawnow()) {
    const std::string file = path(name, ".png");
    if (drawn->device().writepng(picture::frame, file, error)) return file;
    // A PNG that fails to be written gives an error, not a sketch.
    return std::nullopt;
  }
  note(nodrawing() + ": the pictures are written as their SVG sketches (NAME.svg)");
  const std::string file = path(name, ".svg");
  if (writesvgfile(file, shown.last())) return file;
  error = "cannot write the picture " + file;
  return std::nullopt;
}

std::optional<std::string> picturefiles::writeview(const std::string& name,
                                                   const viewpainter& paint, std::string& error) {
  if (!free(name, false, error)) return std::nullopt;
  if (drawn && drawn->drawnow() && paint(drawn->device())) {
    const std::string file = path(name, ".png");
    if (drawn->device().writepng(picture::presenter, file, error)) return file;
    return std::nullopt;
  }
  note(nodrawing() + ": the presenter's view is not written (it is drawn through the device only)");
  // error is left as it came, so the caller must pass it empty to tell this case from a failure.
  return std::nullopt;
}

bool picturefiles::writable(std::string& why) const {
  // A file made and removed at once, under a name no picture has.
  const std::string trial = path(".qem-player-" + std::to_string(processnumber()), ".probe");
  bool there = false;
  std::string error;
  if (std::FILE* made = createnewfile(trial, there, error)) {
    std::fclose(made);
    std::error_code ignored;
    std::filesystem::remove(pathof(trial), ignored);
    return true;
  }
  if (there) return true;  // a file of that name stands there: the folder was written to
  std::error_code failed;
  const std::string where =
      folder.empty() ? "the current folder " + nameof(std::filesystem::current_path(failed))
                     : "the folder " + folder;
  why = "cannot write pictures in " + where + " (" + error + ")";
  return false;
}
