// The host's own controls: what the player (and a test) does around the scenes.
#pragma once

#include <cstdint>

#include "lumo/record.h"
#include "qem/dxscene.h"

class QEM_API host {
 public:
  // A fresh host: every scene deleted, no declarations, no pending events, clock 0, the
  // generator seeded, no shared settings, textures or capture sources, Control released, an
  // empty key line, no main scene, no listener; new text scenes "small", "large", "plain".
  static void reset(uint64_t seed = 1);
  // The host clock, which dxtime() and now() read. Setting it does not run the simulation.
  static double clock();
  static void clock(double t);
  // Runs the simulation up to the clock: events fire at their own due times, and the
  // simulation's time then stands at the clock. Returns the number of events fired.
  static int run();
  // The device every scene draws with. Its SetTexture calls are recorded.
  static IDirect3DDevice9* device();
  // Makes the platform's Direct3D device (on Windows a real one, on a hidden window), once;
  // textures registered from then on are textures of it. Null when the host has a device to
  // draw with (on Linux always: the recording device is all there is); else why it has
  // none, and the host runs on without one, recording the same. Call it before textures
  // are registered.
  static const char* opendevice();
  // The platform's Direct3D device itself, for the host's own drawing of the frame, whose
  // calls are not recorded: null when there is none (on Linux always; on Windows without a
  // display).
  static IDirect3DDevice9* drawingdevice();
  // Resets the drawing device after it was lost (the system took it away: the display
  // changed, the screen was locked), with the parameters it was made with, once the system
  // lets it. True when it can draw again.
  static bool resetdevice();
  // Registers a texture under name (replacing none: an existing one is returned).
  static IDirect3DTexture9* texture(const char* name);
  // Registers a texture under name, as texture(name) does, painted with the picture in the
  // file picture (a UTF-8 name; PNG, JPEG or BMP, scaled down to at most 1024 pixels on a side,
  // draw/picturesize.h) where the platform paints textures: on Windows with a device. Null when
  // it is so painted, or the platform paints none (Linux, or no device); else why the picture
  // could not be loaded, and the texture then has its name painted on it as texture(name)
  // makes it. A name already registered keeps its texture.
  static const char* picturetexture(const char* name, const char* picture);
  // The name a texture was registered under; null for null or a texture not the host's.
  static const char* texturename(const IDirect3DBaseTexture9* texture);
  // Adds a capture source whose texture is the named texture; returns its index.
  static int capture(const char* name);
  // How many capture source slots there are (a slot may hold no texture).
  static int capturecount();
};
