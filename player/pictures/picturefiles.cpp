/*
 * Writes a picture as PNG when the device can draw at that moment, else as an SVG sketch, after
 * checking that both names are free. write does not make the folder, so makefolder has to come
 * first where it may be missing.
 */
#include "player/pictures/picturefiles.h"

#include <filesystem>
#include <system_error>

#include "player/pictures/svg.h"
#include "player/platform/paths.h"

bool picturefiles::makefolder(std::string& error) const {
  std::error_code failed;
  const std::filesystem::path where = pathof(folder);
  if (folder.empty() || std::filesystem::is_directory(where, failed)) return true;
  std::filesystem::create_directories(where, failed);
  // Looks again instead of using the result of create_directories, which is false for a folder
  // that already existed.
  if (!failed && std::filesystem::is_directory(where, failed)) return true;
  error = "cannot make the folder " + folder;
  return false;
}

std::string picturefiles::path(const std::string& name, const char* ending) const {
  if (folder.empty()) return name + ending;
  return nameof(pathof(folder) / pathof(name + ending));
}

void picturefiles::note(const std::string& reason) {
  if (noted.insert(reason).second)
    notes << "qem-player: " << reason << ": the pictures are written as their SVG sketches "
          << "(NAME.svg)" << std::endl;
}

std::optional<std::string> picturefiles::write(const std::string& name, std::string& error) {
  if (allowed)
    for (const char* ending : {".png", ".svg"})
      if (!allowed(path(name, ending), error)) {
        // Stays set from here on, so refused() still tells of it after a later write succeeds.
        refusal = true;
        return std::nullopt;
      }
  if (drawn && drawn->drawnow()) {
    const std::string file = path(name, ".png");
    // A PNG that cannot be written is an error; it does not fall back to the sketch.
    if (drawn->device().writepng(file, error)) return file;
    return std::nullopt;
  }
  note(drawn ? "the Direct3D device is lost" : why);
  const std::string file = path(name, ".svg");
  if (writesvgfile(file, shown.last())) return file;
  error = "cannot write the picture " + file;
  return std::nullopt;
}
