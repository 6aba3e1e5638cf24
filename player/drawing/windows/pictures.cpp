/*
 * Loads each slide picture on its first request and keeps the result in a map under its written
 * path, until the map's owner releases the textures.
 */
#include "player/drawing/windows/pictures.h"

#include <iostream>

#include "platform/windows/picturefile.h"
#include "player/observers/text.h"
#include "player/run/session.h"

picturetextures::~picturetextures() {
  for (auto& [written, p] : loaded)
    if (p.texture) p.texture->Release();
}

const picturetextures::picture& picturetextures::of(const std::string& written) {
  auto [at, fresh] = loaded.try_emplace(written);
  // A failed load stays in the map with a null texture, so it is neither tried nor reported again.
  if (!fresh) return at->second;
  const std::string file = session::picturefile(written);
  const char* why = nullptr;
  at->second.texture = loadpicture(device, file.c_str(), at->second.size, why);
  if (!at->second.texture)
    std::cerr << "qem-player: cannot load the picture " << printable(file) << " ("
              << (why ? why : "no reason given") << "): its slide shows its name instead\n";
  return at->second;
}
