// The device's set-up for a frame and for each kind of thing drawn in it.
#pragma once

#include <optional>
#include <string>

#include "draw/placement.h"
#include "platform/d3d9.h"

// The frame's transforms (view the identity, the picture's projection), viewport, light and
// the render states every scene shares.
void framestates(IDirect3DDevice9* device);
// Things in a frame (shapes, panels, sprites): depth tested, lit by the frame's light or not.
void framedstates(IDirect3DDevice9* device, bool lit);
// Each layer of the picture (the world behind, the scenes, the world before them) stands over
// the one before it, whatever its depths: the depths are cleared between them.
void newlayer(IDirect3DDevice9* device);
// The world transform of a scene's frame.
void placeworld(IDirect3DDevice9* device, const matrix& frame);
// Stage 0 samples texture (modulated by the vertex colour), or takes the colour alone.
void usetexture(IDirect3DDevice9* device, IDirect3DBaseTexture9* texture);
// The same with the host's texture of that name; none when there is no such texture.
void usetexture(IDirect3DDevice9* device, const std::optional<std::string>& name);
// Blending for what is not opaque: translucent things do not hide what is drawn after them.
void useblending(IDirect3DDevice9* device, bool translucent);
// Things on the picture itself (text, labels, faces): no light, no depth, blended.
void screenstates(IDirect3DDevice9* device);
