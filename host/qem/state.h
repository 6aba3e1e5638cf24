// The host's process-wide state behind dxscene's statics. Internal to libqem.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lumo/textmap.h"
#include "qem/dxscene.h"

struct hoststate {
  textmap<int> integers;
  textmap<std::string> texts;
  char keyline[dxscene::keylinesize] = {};
  int ctrl = 0;
  dxscene* main = nullptr;
  int active = 0;
  std::vector<IDirect3DTexture9*> captures;
  textmap<std::unique_ptr<IDirect3DTexture9>> textures;
  dxscene* small = nullptr;
  dxscene* large = nullptr;
  dxscene* plain = nullptr;
  IDirect3DDevice9 device;
  // Drawing and loading passes: a pass starts when the base _render (or init) is entered
  // from outside any other, and each scene is drawn (or loaded) at most once per pass.
  unsigned long drawpass = 0;
  int drawdepth = 0;
  unsigned long loadpass = 0;
  int loaddepth = 0;
};

hoststate& thehost();
