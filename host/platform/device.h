// The host's Direct3D side as the platform provides it (internal to libqem): the device that
// every scene draws with and the textures the host registers.
//
// On Windows the host's device forwards every call to a real Direct3D 9 device on a hidden
// window, once opendevice has made one, and each texture is a real texture of it
// (platform/windows/). Elsewhere the device only records (platform/linux/).
#pragma once

#include "platform/d3d9.h"

// The device handed to every scene. It always exists; its SetTexture is recorded
// (recordbinding) on every platform.
IDirect3DDevice9* hostdevice();
// Makes the platform's Direct3D device, once. Null when the host draws with a device; else
// why it has none, and the host runs on without one (the records are the same).
const char* opendevice();
// A new texture, of the real device when there is one, with its name written on it (so that
// a drawn frame shows which texture a scene has). The host owns it.
IDirect3DTexture9* maketexture(const char* name);
// A new texture of the real device painted with the picture in the file picture (a UTF-8
// name), at the size it is loaded at (draw/picturesize.h). Null without a device to paint for,
// why then null; null with why when the picture cannot be loaded. The host owns it.
IDirect3DTexture9* makepicturetexture(const char* picture, const char*& why);
void releasetexture(IDirect3DTexture9* texture);
// The platform's real device, whose calls are not recorded; null without one (always on
// Linux).
IDirect3DDevice9* realdevice();
// Resets the real device after it was lost, with the parameters it was made with. True when
// it can draw again.
bool resetrealdevice();
// Binds no texture to any stage, as on a fresh device.
void unbindtextures();

// Records the binding of texture (or null) to stage under the host's name for it
// (qem/host.cpp).
void recordbinding(unsigned long stage, IDirect3DBaseTexture9* texture);
