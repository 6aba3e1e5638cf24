/*
 * Keeps the process-wide registry of scenes: a linked list of those alive, which constructor and
 * destructor maintain, and the declarations with their look-up by name. declare fills the latter
 * two and lookup reads them, while purge empties everything. The registry, simulation and
 * generator are each built on first use, and nothing here locks them.
 */
#include "lumo/dvscene.h"

#include "lumo/generator.h"
#include "lumo/names.h"
#include "lumo/record.h"
#include "lumo/simulation.h"
#include "platform/typename.h"

namespace {

struct registry {
  std::vector<dvscene::declaration> declared;
  std::vector<dvscene*> first;  // by name: the first non-null prototype declared under it
  dvscene* alive = nullptr;     // the most recently made scene; older ones follow
  size_t population = 0;
  unsigned long serial = 0;
};

registry& theregistry() {
  static registry r;
  return r;
}

}  // namespace

simulation& dvscene::hostsimulation() {
  static simulation s;
  return s;
}

generator& dvscene::hostgenerator() {
  static generator g;
  return g;
}

dvscene::dvscene() {
  registry& r = theregistry();
  following = r.alive;
  if (following) following->previous = this;
  r.alive = this;
  ++r.population;
}

dvscene::~dvscene() {
  registry& r = theregistry();
  if (previous) previous->following = following;
  if (following) following->previous = previous;
  // purge relies on this step: each deletion of the head moves alive on, which ends its loop.
  if (r.alive == this) r.alive = following;
  --r.population;
}

int dvscene::declare(const char* name, void* prototype, int /*flags*/) {
  registry& r = theregistry();
  const char* key = name ? name : "";
  // The cast undoes a conversion from dvscene*; a pointer to another type, even a derived scene's,
  // must be converted to dvscene* before it becomes void*.
  auto* scene = static_cast<dvscene*>(prototype);
  r.declared.push_back({key, scene});
  if (scene) {
    dvscene*& first = entryof(r.first, nameof(key));
    if (!first) first = scene;
    scene->name(key);
  }
  if (recording()) {
    std::string cls = scene ? classname(scene) : std::string();
    emit(declareof<const char*>{key, scene ? cls.c_str() : nullptr});
  }
  return 1;
}

dvscene* dvscene::lookup(const char* name) {
  if (!name) return nullptr;
  dvscene* const* first = entryat(theregistry().first, nameof(name));
  return first ? *first : nullptr;
}

const std::vector<dvscene::declaration>& dvscene::declarations() {
  return theregistry().declared;
}

int dvscene::process(const char* text) {
  if (!text) return 0;
  int applied = 0;
  const char* at = text;
  while (*at) {
    while (*at == ' ' || *at == '\t' || *at == '\n') ++at;
    if (!*at) break;
    // An item runs to the next blank outside double quotes.
    const char* start = at;
    bool quoted = false;
    while (*at && (quoted || (*at != ' ' && *at != '\t' && *at != '\n'))) {
      // Quotes only keep blanks inside an item and stay in its value: title="a b" x stores "a b"
      // with its quotes, then "1" under x, and returns 2.
      if (*at == '"') quoted = !quoted;
      ++at;
    }
    std::string item(start, at);
    size_t equals = item.find('=');
    if (equals == 0) continue;  // an item without a name sets nothing
    std::string key = item.substr(0, equals);
    // Only the first equals sign splits, so a=b=c stores "b=c" under a.
    std::string value = equals == std::string::npos ? "1" : item.substr(equals + 1);
    options.store(nameof(key.c_str()), value.c_str());
    ++applied;
  }
  return applied;
}

void dvscene::purge() {
  registry& r = theregistry();
  r.declared.clear();
  r.first.clear();
  // The simulation is emptied while the scenes it may hold still exist.
  hostsimulation().clear();
  while (r.alive) delete r.alive;
  r.serial = 0;
}

size_t dvscene::population() {
  return theregistry().population;
}

void dvscene::makelabel() {
  // The serial is shared by all classes and grows only when a label is made, so it doesn't count
  // scenes.
  tag = classname(this) + "#" + std::to_string(++theregistry().serial);
}

void dvscene::name(const char* text) {
  if (tag.empty() && text && *text) tag = text;
}

std::string dvscene::classname(const dvscene* scene) {
  if (!scene) return std::string();
  // typeid of the object, not the pointer, gives the derived class.
  return plaintypename(typeid(*scene));
}
