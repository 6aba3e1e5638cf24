// dxscene: options, aliases, children, placement and time of one scene.
#include "qem/dxscene.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_set>

#include "qem/hoststate.h"

dxscene::dxscene()
    : sim(&dvscene::hostsimulation()), gen(&dvscene::hostgenerator()), device(hostdevice()) {}

dxscene::~dxscene() {
  hoststate& h = thehost();
  if (h.main == this) h.main = nullptr;
}

int dxscene::operator()() {
  return 0;
}
int dxscene::_load() {
  return init(device);
}
int dxscene::_restore() {
  return 0;
}
int dxscene::handle(const char*, const char*) {
  return 0;
}

dxscene* dxscene::create(const char* options) {
  return instance(new dxscene(), options);
}

dxscene* dxscene::instance(dxscene* made, const char* options) {
  if (!made) return nullptr;
  made->process(options);
  // Named without fm, so that the plug-ins' formatted texts stay valid across a create.
  made->name((std::string(label()) + "#" + std::to_string(++instances)).c_str());
  return made;
}

float dxscene::fraction() {
  if (runlength <= 0.0) return 0.0f;
  double elapsed = (now() - runstart) / runlength;
  if (elapsed < 0.0) elapsed = 0.0;
  if (elapsed > 1.0) elapsed = 1.0;
  return static_cast<float>(elapsed);
}

int dxscene::next(int step) {
  return slide += step;
}

const char* dxscene::opt(const char* name, const char* text) {
  if (!name) return nullptr;
  if (!text) return options.text(nameof(name));
  return options.store(nameof(name), text);
}

int dxscene::iopt(const char* name, int value) {
  if (value == 0) return name ? options.number(nameof(name)) : 0;
  char decimal[16];
  std::snprintf(decimal, sizeof decimal, "%d", value);
  opt(name, decimal);
  return value;
}

void* dxscene::popt(const char* name, void* pointer) {
  if (!name) return nullptr;
  if (!pointer) {
    void* const* found = options.pointers.find(nameof(name));
    return found ? *found : nullptr;
  }
  return options.pointers.store(nameof(name)) = pointer;
}

namespace {

// Skips blanks, then takes the character c. The text after it, or null when c is not there.
const char* expect(const char* at, char c) {
  if (!at) return nullptr;
  while (std::isspace(static_cast<unsigned char>(*at))) ++at;
  return *at == c ? at + 1 : nullptr;
}

// Reads a number (blanks before it are skipped). The text after it, or null when there is
// none.
const char* number(const char* at, float& value) {
  if (!at) return nullptr;
  char* end = nullptr;
  value = std::strtof(at, &end);
  return end == at ? nullptr : end;
}

}  // namespace

// Read by hand rather than with sscanf, which costs several times as much: the layout scene
// reads eight of these on every frame.
int dxscene::f3val(const char* name, float& x, float& y, float& z) {
  x = y = z = 0.0f;
  float a, b, c;
  const char* at = expect(opt(name, nullptr), '<');
  at = expect(number(at, a), ',');
  at = expect(number(at, b), ',');
  if (!expect(number(at, c), '>')) return 0;
  x = a;
  y = b;
  z = c;
  return 1;
}

const char* dxscene::eq(const char* key, const char* text) {
  if (!key) return nullptr;
  if (!text) {
    const auto* found = aliases.find(nameof(key));
    return found ? (*found)->c_str() : key;
  }
  std::unique_ptr<std::string>& kept = aliases.store(nameof(key));
  if (!kept) kept = std::make_unique<std::string>();
  return kept->assign(text).c_str();
}

dxscene* dxscene::sc(const char* name, dxscene* scene) {
  if (!scene) {
    if (auto* own = static_cast<dxscene*>(popt(name, nullptr))) return own;
    return scr(name, nullptr);
  }
  popt(name, scene);
  scene->name(name);
  return scene;
}

// The registry holds dvscenes; every scene a plug-in or the host declares is a dxscene.
dxscene* dxscene::scr(const char* name, dxscene*) {
  return static_cast<dxscene*>(dvscene::lookup(name));
}

dxscene* dxscene::lst(const char* key, dxscene* scene) {
  if (!scene) return children[key];
  if (!key) return nullptr;
  children.enter(key, scene);
  scene->name(key);
  return scene;
}

namespace {

int reach(dxscene* scene, const char* options, int depth, std::unordered_set<dxscene*>& seen) {
  if (!scene || !seen.insert(scene).second) return 0;
  scene->process(options);
  int reached = 1;
  if (depth == 0) return reached;
  int deeper = depth < 0 ? -1 : depth - 1;
  for (dxscene* part : scene->parts) reached += reach(part, options, deeper, seen);
  for (size_t i = 0; i < scene->children.size(); ++i)
    reached += reach(scene->children.valueat(i), options, deeper, seen);
  return reached;
}

}  // namespace

int dxscene::propagate(const char* options, int depth) {
  std::unordered_set<dxscene*> seen;
  return reach(this, options, depth, seen);
}

int dxscene::exclude(int flag) {
  return excluded = flag != 0;
}

void dxscene::translation(float x, float y, float z) {
  place[0] = x;
  place[1] = y;
  place[2] = z;
}

void dxscene::scale(float x, float y, float z) {
  size[0] = x;
  size[1] = y;
  size[2] = z;
}

void dxscene::rotation(float x, float y, float z, float angle) {
  turn[0] = x;
  turn[1] = y;
  turn[2] = z;
  turn[3] = angle;
}

void dxscene::interval(double start, double length) {
  runstart = start;
  runlength = length;
}

void dxscene::end(double t) {
  interval(now(), t);
}
