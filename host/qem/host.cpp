#include "qem/host.h"

#include "lumo/record.h"
#include "qem/state.h"

void host::reset(uint64_t seed) {
  listen(nullptr);
  dvscene::purge();
  dvscene::hostgenerator().seed(seed);
  hoststate& h = thehost();
  h.integers.clear();
  h.texts.clear();
  h.keyline[0] = '\0';
  h.ctrl = 0;
  h.main = nullptr;
  h.active = 0;
  h.captures.clear();
  h.textures.clear();
  h.device = IDirect3DDevice9();
  h.small = new dxscene();
  h.small->name("small");
  h.large = new dxscene();
  h.large->name("large");
  h.plain = new dxscene();
  h.plain->name("plain");
}

double host::clock() {
  return dvscene::hostsimulation().clock();
}

void host::clock(double t) {
  dvscene::hostsimulation().clock(t);
}

int host::run() {
  simulation& s = dvscene::hostsimulation();
  return s.run(s.clock());
}

IDirect3DDevice9* host::device() {
  return &thehost().device;
}

IDirect3DTexture9* host::texture(const char* name) {
  hoststate& h = thehost();
  if (!name) return nullptr;
  if (auto* found = textfind(h.textures, name)) return found->get();
  return h.textures.emplace(name, std::make_unique<IDirect3DTexture9>(name)).first->second.get();
}

int host::capture(const char* name) {
  hoststate& h = thehost();
  h.captures.push_back(texture(name));
  return static_cast<int>(h.captures.size()) - 1;
}
