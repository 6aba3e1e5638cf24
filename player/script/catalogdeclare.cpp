// Declaring what a catalogue read holds: the host's scenes of content, its textures and its
// capture sources.
#include <string_view>

#include "player/script/catalog.h"
#include "qem/host.h"
#include "qem/scenes.h"

namespace {

// How the host shows a scene of its content by its name, where its kind does not say: a
// lecture, a numbered scene ("scene/N"), a particle layer, the water, the walker, else a card.
contentface faceofname(const std::string& name) {
  const struct {
    const char* start;
    contentface face;
  } faces[] = {{"lecture/", contentface::lecture},
               {"scene/", contentface::numbered},
               {"particles/", contentface::particles},
               {"qem/water", contentface::water}};
  for (const auto& f : faces)
    if (name.starts_with(f.start)) return f.face;
  return contentface::card;
}

content* declared(const catalogentry& e, contentface face) {
  auto* scene = new content(nullptr);
  scene->face = face;
  scene->lines = e.lines;
  dvscene::declare(e.name.c_str(), scene, 0);
  return scene;
}

// The walker of the hall, which the game scene hands its keys to.
constexpr std::string_view walkername = "qem/donuts";

// Makes the entry; a note when its texture's picture cannot be loaded.
void make(const catalogentry& e, std::vector<std::string>& notes) {
  switch (e.kind) {
    case catalogkind::scene:
      declared(e, e.name == walkername ? contentface::walker : faceofname(e.name));
      break;
    case catalogkind::text:
      declared(e, contentface::text)->giveslides(e.slides);
      break;
    case catalogkind::menu: {
      content* menu = declared(e, contentface::menu);
      menu->parts[10] = new content(nullptr);
      menu->parts[10]->name((e.name + "[10]").c_str());
      break;
    }
    case catalogkind::slides: {
      content* set = declared(e, contentface::slides);
      for (const std::string& picture : e.slides) set->addslide(picture);
      break;
    }
    case catalogkind::texture:
      if (e.picture.empty()) {
        host::texture(e.name.c_str());
      } else if (const char* why = host::picturetexture(e.name.c_str(), e.picture.c_str())) {
        notes.push_back("the texture '" + e.name + "' shows its name: the picture " + e.picture +
                        " cannot be loaded (" + why + ")");
      }
      break;
    case catalogkind::capture:
      host::capture(e.name.c_str());
      break;
  }
}

}  // namespace

void declarecatalog(const catalogue& read, std::vector<std::string>& notes) {
  for (const catalogentry& e : read.entries) make(e, notes);
}

bool declarecatalog(const std::string& text, const std::string& folder, std::string& error) {
  catalogue read;
  if (!readcatalog(text, folder, read, error)) return false;
  std::vector<std::string> notes;
  declarecatalog(read, notes);
  return true;
}
