// The host's process-wide state behind dxscene's statics. Internal to libqem.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "lumo/names.h"
#include "platform/device.h"
#include "qem/dxscene.h"

// A texture the host registered: the platform made it, the host gives it back.
struct texturerelease {
  void operator()(IDirect3DTexture9* texture) const { releasetexture(texture); }
};
using hosttexture = std::unique_ptr<IDirect3DTexture9, texturerelease>;

// A shared text: whether it is set, and its text.
struct sharedtext {
  bool set = false;
  std::string text;
};

// A texture the host registered, with its name, for the records.
struct namedtexture {
  const IDirect3DBaseTexture9* texture;
  nameid name;
};

// The tables "by name" are indexed by the names' numbers (lumo/names.h).
struct hoststate {
  std::vector<int> integers;     // by name: the shared integers, 0 while unset
  std::deque<sharedtext> texts;  // by name: the shared texts; a deque keeps each in place
  char keyline[dxscene::keylinesize] = {};
  int ctrl = 0;
  dxscene* main = nullptr;
  int active = 0;
  std::vector<IDirect3DTexture9*> captures;
  std::vector<hosttexture> textures;       // by name: the texture registered under it, or null
  std::vector<namedtexture> texturenames;  // in the order of the textures' addresses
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
