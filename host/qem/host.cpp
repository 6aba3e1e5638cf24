/*
 * Keeps the process-wide host state: it resets it, forwards clock and device calls, and registers
 * textures by name. A texture is made on the first request for its name and handed out again
 * afterwards. Its address also goes into a sorted list, through which a binding is traced back to
 * a name for the records.
 */
#include "qem/host.h"

#include <algorithm>
#include <functional>

#include "lumo/record.h"
#include "qem/hoststate.h"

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
  // Stages are emptied while the textures still exist; without a real device they hold plain
  // pointers, which would outlive the textures.
  unbindtextures();
  h.texturenames.clear();
  h.textures.clear();
  forgetnames();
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

// Where texture stands or would stand among the named textures, by address.
std::vector<namedtexture>::iterator placeof(const IDirect3DBaseTexture9* texture) {
  std::vector<namedtexture>& names = thehost().texturenames;
  return std::lower_bound(names.begin(), names.end(), texture,
                          [](const namedtexture& n, const IDirect3DBaseTexture9* t) {
                            // std::less orders unrelated pointers consistently, which a plain <
                            // does not promise.
                            return std::less<>()(n.texture, t);
                          });
}

// Registers made as the texture of named, which has none yet.
IDirect3DTexture9* registered(hosttexture& entry, nameid named, IDirect3DTexture9* made) {
  entry.reset(made);
  // Inserting at placeof keeps the list sorted, as its binary search requires.
  thehost().texturenames.insert(placeof(made), {made, named});
  return made;
}

}  // namespace

IDirect3DTexture9* host::texture(const char* name) {
  if (!name) return nullptr;
  const nameid named = nameof(name);
  hosttexture& entry = entryof(thehost().textures, named);
  if (entry) return entry.get();
  return registered(entry, named, maketexture(name));
}

// Null does not prove the picture was used: it also comes back for a null name, a name already
// registered, or no real device. After a failure the name still gets an ordinary texture.
const char* host::picturetexture(const char* name, const char* picture) {
  if (!name) return nullptr;
  const nameid named = nameof(name);
  hosttexture& entry = entryof(thehost().textures, named);
  if (entry) return nullptr;
  const char* why = nullptr;
  if (IDirect3DTexture9* painted = picture ? makepicturetexture(picture, why) : nullptr) {
    registered(entry, named, painted);
    return nullptr;
  }
  registered(entry, named, maketexture(name));
  return why;
}

const char* host::texturename(const IDirect3DBaseTexture9* texture) {
  if (!texture) return nullptr;
  const auto found = placeof(texture);
  // The search gives the first address not below texture: with 0x10 and 0x30 listed, 0x20 lands on
  // 0x30, so equality must be checked.
  const bool named = found != thehost().texturenames.end() && found->texture == texture;
  return named ? nametext(found->name) : nullptr;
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
  // A repeated name adds another entry sharing one texture; a null name adds a null entry.
  h.captures.push_back(texture(name));
  return static_cast<int>(h.captures.size()) - 1;
}
