#include "player/platform/paths.h"

// A name is its bytes here, whatever they are.
std::filesystem::path pathof(const std::string& name) {
  return name;
}

std::string nameof(const std::filesystem::path& path) {
  return path.string();
}
