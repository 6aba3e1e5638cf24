// Painting a texture with GDI: what the host writes on its textures (their names) and what
// the drawn frame makes its glyph textures and capture pictures with. Windows only.
#pragma once

#include <functional>

#include "platform/api.h"
#include "platform/d3d9.h"

// The host's textures are squares of this size, large enough for their names.
constexpr int hosttexturesize = 128;

// Paints a picture of width by height pixels with GDI (paint draws on a memory device
// context holding a 32-bit bitmap, black at first) and copies it into level 0 of texture, an
// A8R8G8B8 texture of that size. With alphaofwhite each pixel becomes white, as opaque as it
// was bright (glyphs, to be tinted when drawn); else it is copied as painted, opaque. False
// when GDI or the texture fails, or the texture is not of that size.
QEM_API bool gdipaint(IDirect3DTexture9* texture, int width, int height, bool alphaofwhite,
                      const std::function<void(HDC)>& paint);

// Writes a texture's name on it: a colour of its own for each name, a frame and a grid, and
// the name in large letters, as big as it fits. size is the texture's width and height.
QEM_API bool paintname(IDirect3DTexture9* texture, int size, const char* name);
