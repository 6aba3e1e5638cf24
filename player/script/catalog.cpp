#include "player/script/catalog.h"

#include <sstream>

#include "qem/host.h"
#include "qem/scenes.h"

namespace {

content* declared(const std::string& name) {
  auto* scene = new content(nullptr);
  dvscene::declare(name.c_str(), scene, 0);
  return scene;
}

// A slide set: a scene with count slides "NAME/1" ... as its children.
void slideset(const std::string& name, int count) {
  content* set = declared(name);
  for (int i = 1; i <= count; ++i) {
    std::string key = name + "/" + std::to_string(i);
    set->lst(key.c_str(), new content(nullptr));
  }
}

}  // namespace

bool declarecatalog(const std::string& text, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string kind, name, extra, more;
    if (!(words >> kind)) continue;
    auto fail = [&](const std::string& what) {
      error = "line " + std::to_string(number) + ": " + what;
      return false;
    };
    if (!(words >> name)) return fail("expected a name after '" + kind + "'");
    bool counted = static_cast<bool>(words >> extra);
    if (words >> more) return fail("unexpected '" + more + "'");
    if (counted && kind != "slides") return fail("unexpected '" + extra + "'");
    if (kind == "scene") {
      declared(name);
    } else if (kind == "text") {
      declared(name)->giveslides();
    } else if (kind == "menu") {
      content* menu = declared(name);
      menu->parts[10] = new content(nullptr);
      menu->parts[10]->name((name + "[10]").c_str());
    } else if (kind == "slides") {
      int count = 3;
      if (counted) {
        std::istringstream number_text(extra);
        if (!(number_text >> count) || !number_text.eof() || count < 0 || count > 1000)
          return fail("expected a slide count from 0 to 1000, not '" + extra + "'");
      }
      slideset(name, count);
    } else if (kind == "texture") {
      host::texture(name.c_str());
    } else if (kind == "capture") {
      host::capture(name.c_str());
    } else {
      return fail("unknown kind '" + kind + "' (scene, text, menu, slides, texture, capture)");
    }
  }
  return true;
}
