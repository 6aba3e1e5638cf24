#include "player/platform/paths.h"

#include "player/platform/windows/widetext.h"

// Made from the wide text, since std::filesystem::path takes a narrow name's bytes as
// characters of their own and gives the name back as UTF-8 (a round trip that garbles every
// letter beyond ASCII).
std::filesystem::path pathof(const std::string& name) {
  return std::filesystem::path(widetext(name));
}

std::string nameof(const std::filesystem::path& path) {
  return utf8text(path.native());
}
