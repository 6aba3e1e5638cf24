// The host's process-wide state behind dxscene's statics. Internal to libqem.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "lumo/textmap.h"
#include "platform/device.h"
#include "qem/dxscene.h"

// A texture the host registered: the platform made it, the host gives it back.
struct texturerelease {
  void operator()(IDirect3DTexture9* texture) const { releasetexture(texture); }
};
using hosttexture = std::unique_ptr<IDirect3DTexture9, texturerelease>;

struct hoststate {
  textmap<int> integers;
  textmap<std::string> texts;
  char keyline[dxscene::keylinesize] = {};
  int ctrl = 0;
  dxscene* main = nullptr;
  int active = 0;
  std::vector<IDirect3DTexture9*> captures;
  textmap<hosttexture> textures;
  // The name of each texture, for the records: the key of its entry in textures.
  std::unordered_map<const IDirect3DBaseTexture9*, const char*> texturenames;
  dxscene* small = nullptr;
  dxscene* large = nullptr;
  dxscene* plain = nullptr;
  // Drawing and loading passes: a pass starts when the base _render (or init) is entered
  // from outside any other, and each scene is drawn (or loaded) at most once per pass.
  unsigned long drawpass = 0;
  int drawdepth = 0;
  unsigned long loadpass = 0;
  int loaddepth = 0;
};

// The one host state. It lives until the process ends and is never destroyed: on Windows its
// textures belong to a Direct3D device, which must not be called into once the process has
// begun to end (its threads are gone then, and a release could wait for them for ever).
hoststate& thehost();
