// The slides' pictures as textures of the device: each file that a slide's picture names (by
// the path the catalogue writes, session::picturefile) loaded through WIC the first time it is
// drawn, at the size it is loaded at (platform/windows/picturefile.h), and kept. Managed, so
// that a device lost and reset keeps them.
#pragma once

#include <map>
#include <string>

#include "draw/picturesize.h"
#include "platform/d3d9.h"

class picturetextures {
 public:
  explicit picturetextures(IDirect3DDevice9* device) : device(device) {}
  ~picturetextures();
  picturetextures(const picturetextures&) = delete;
  picturetextures& operator=(const picturetextures&) = delete;

  struct picture {
    IDirect3DTexture9* texture = nullptr;  // null: it could not be loaded
    picturesize size;
  };
  // The picture at the catalogue's path written. One that cannot be loaded (a file that has
  // changed since the catalogue read it, or that WIC cannot decode past its first bytes) has no
  // texture, and is told once on the standard error stream.
  const picture& of(const std::string& written);

 private:
  IDirect3DDevice9* device;
  std::map<std::string, picture> loaded;
};
