#include "player/script/catalog.h"

#include <map>
#include <sstream>
#include <string_view>

#include "player/observers/text.h"
#include "player/script/byteordermark.h"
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

content* declared(const std::string& name, contentface face) {
  auto* scene = new content(nullptr);
  scene->face = face;
  dvscene::declare(name.c_str(), scene, 0);
  return scene;
}

// The walker of the hall, which the game scene hands its keys to.
constexpr std::string_view walkername = "qem/donuts";

// A slide set: a scene with count slides "NAME/1" ... as its children.
void slideset(const std::string& name, int count) {
  content* set = declared(name, contentface::slides);
  for (int i = 1; i <= count; ++i) set->addslide("");
}

// The kinds of entry, and the most scenes, textures and capture sources each makes (besides a
// slide set's slides): a text its slide set, a menu its part, a capture source its texture.
struct kindrow {
  const char* word;
  size_t makes;
};
const kindrow kinds[] = {{"scene", 1},  {"text", 2},    {"menu", 2},
                         {"slides", 1}, {"texture", 1}, {"capture", 2}};

const kindrow* findkind(const std::string& word) {
  for (const kindrow& k : kinds)
    if (word == k.word) return &k;
  return nullptr;
}

// Makes the entry KIND NAME (a slide set with count slides).
void make(const std::string& kind, const std::string& name, int count) {
  if (kind == "scene") {
    declared(name, name == walkername ? contentface::walker : faceofname(name));
  } else if (kind == "text") {
    declared(name, contentface::text)->giveslides();
  } else if (kind == "menu") {
    content* menu = declared(name, contentface::menu);
    menu->parts[10] = new content(nullptr);
    menu->parts[10]->name((name + "[10]").c_str());
  } else if (kind == "slides") {
    slideset(name, count);
  } else if (kind == "texture") {
    host::texture(name.c_str());
  } else {
    host::capture(name.c_str());
  }
}

}  // namespace

bool declarecatalog(const std::string& text, std::string& error) {
  std::string unmarked = text;
  dropbyteordermark(unmarked);
  std::istringstream lines(unmarked);
  // The line each name was first declared on: scene names (of every kind that makes a scene),
  // textures and capture sources each have names of their own.
  std::map<std::string, int> scenes, textures, captures;
  size_t made = 0;  // scenes, slides, textures and capture sources
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    auto fail = [&](const std::string& what) {
      error = "line " + std::to_string(number) + ": " + what;
      return false;
    };
    if (line.find('\0') != std::string::npos) return fail("a NUL byte, which no name can hold");
    if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string kind, name, extra, more;
    if (!(words >> kind)) continue;
    if (!(words >> name)) return fail("expected a name after " + quotedpart(kind));
    bool counted = static_cast<bool>(words >> extra);
    if (words >> more) return fail("unexpected " + quotedpart(more));
    const kindrow* row = findkind(kind);
    if (!row) {
      std::string known;
      for (const kindrow& k : kinds) known += (known.empty() ? "" : ", ") + std::string(k.word);
      return fail("unknown kind " + quotedpart(kind) + " (" + known + ")");
    }
    if (counted && kind != "slides") return fail("unexpected " + quotedpart(extra));
    int count = 0;  // the slides of a set
    if (kind == "slides") {
      count = 3;
      if (counted) {
        std::istringstream number_text(extra);
        if (!(number_text >> count) || !number_text.eof() || count < 0 || count > maxslides)
          return fail("expected a slide count from 0 to " + std::to_string(maxslides) + ", not " +
                      quotedpart(extra));
      }
    }
    auto* names = kind == "texture" ? &textures : kind == "capture" ? &captures : &scenes;
    if (auto [first, fresh] = names->emplace(name, number); !fresh)
      return fail(quotedpart(name) + " is declared twice (first on line " +
                  std::to_string(first->second) + ")");
    made += row->makes + static_cast<size_t>(count);
    if (made > maxcatalogitems)
      return fail("the catalogue makes more than " + std::to_string(maxcatalogitems) +
                  " scenes, slides, textures and capture sources");
    make(kind, name, count);
  }
  return true;
}
