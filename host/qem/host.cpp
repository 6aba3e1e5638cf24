/*
 * Drives the shared hoststate from outside the scenes: it clears and refills it, moves the clock,
 * runs the simulation and registers textures. The textures map owns each registered texture under
 * its name, and texturenames leads from the pointer back to that map's key, which recordbinding
 * puts into its record. Capture slots only borrow the pointers, so reset empties them and the
 * names before it releases the textures.
 */
#include "qem/host.h"

#include "lumo/record.h"
#include "qem/hoststate.h"

void host::reset(uint64_t seed) {
  // The listener goes first, so that it hears nothing of the clearing that follows.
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
  unbindtextures();
  h.texturenames.clear();
  h.textures.clear();
  // The purge has already deleted the former text scenes, so their old pointers are overwritten
  // here and must not be deleted again.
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
  return hostdevice();
}

const char* host::opendevice() {
  return ::opendevice();
}

IDirect3DDevice9* host::drawingdevice() {
  return realdevice();
}

bool host::resetdevice() {
  return resetrealdevice();
}

namespace {

// Registers the new texture made under name, which no texture has yet.
IDirect3DTexture9* registered(const char* name, IDirect3DTexture9* made) {
  hoststate& h = thehost();
  auto entry = h.textures.emplace(name, hosttexture(made)).first;
  h.texturenames.emplace(made, entry->first.c_str());
  return made;
}

}  // namespace

IDirect3DTexture9* host::texture(const char* name) {
  if (!name) return nullptr;
  if (auto* found = textfind(thehost().textures, name)) return found->get();
  return registered(name, maketexture(name));
}

const char* host::picturetexture(const char* name, const char* picture) {
  if (!name || textfind(thehost().textures, name)) return nullptr;
  const char* why = nullptr;
  if (IDirect3DTexture9* painted = picture ? makepicturetexture(picture, why) : nullptr) {
    registered(name, painted);
    return nullptr;
  }
  // Reached with why still null when picture is null, so the caller then gets a plain named
  // texture and no complaint.
  texture(name);
  return why;
}

const char* host::texturename(const IDirect3DBaseTexture9* texture) {
  if (!texture) return nullptr;
  const auto& names = thehost().texturenames;
  auto found = names.find(texture);
  return found == names.end() ? nullptr : found->second;
}

void recordbinding(unsigned long stage, IDirect3DBaseTexture9* texture) {
  if (recording())
    emit(textureof<const char*>{static_cast<int>(stage), host::texturename(texture)});
}

int host::capturecount() {
  return static_cast<int>(thehost().captures.size());
}

int host::capture(const char* name) {
  hoststate& h = thehost();
  // A null name still takes a slot, which then holds no texture.
  h.captures.push_back(texture(name));
  return static_cast<int>(h.captures.size()) - 1;
}
