// A picture file (PNG, JPEG or BMP) decoded with WIC into a texture of a Direct3D 9 device:
// the catalogue's textures that the host paints from pictures, and the slides' pictures that
// the drawn frame shows. Windows only.
#pragma once

#include "draw/picturesize.h"
#include "platform/api.h"
#include "platform/d3d9.h"

// A new managed A8R8G8B8 texture of device (so that a device lost and reset keeps it) holding
// the picture in file (a UTF-8 name), scaled to the size it is loaded at, loadedsize(); size
// is that size. Null, with why (valid until the next call), when the file cannot be opened or
// decoded, is none of the three formats, claims more than mostclaimedside on a side, or the
// device cannot make the texture.
QEM_API IDirect3DTexture9* loadpicture(IDirect3DDevice9* device, const char* file,
                                       picturesize& size, const char*& why);
