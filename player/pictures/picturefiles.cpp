#include "player/pictures/picturefiles.h"

#include <filesystem>
#include <system_error>

#include "player/pictures/svg.h"

bool picturefiles::makefolder(std::string& error) const {
  std::error_code failed;
  if (folder.empty() || std::filesystem::is_directory(folder, failed)) return true;
  std::filesystem::create_directories(folder, failed);
  if (!failed && std::filesystem::is_directory(folder, failed)) return true;
  error = "cannot make the folder " + folder;
  return false;
}

std::string picturefiles::path(const std::string& name, const char* ending) const {
  if (folder.empty()) return name + ending;
  return (std::filesystem::path(folder) / (name + ending)).string();
}

void picturefiles::note(const std::string& reason) {
  if (noted.insert(reason).second)
    notes << "qem-player: " << reason << ": the pictures are written as their SVG sketches "
          << "(NAME.svg)" << std::endl;
}

bool picturefiles::write(const std::string& name, std::string& error) {
  if (drawn && drawn->drawnow()) return drawn->device().writepng(path(name, ".png"), error);
  note(drawn ? "the Direct3D device is lost" : why);
  const std::string file = path(name, ".svg");
  if (writesvgfile(file, shown.last())) return true;
  error = "cannot write the picture " + file;
  return false;
}
