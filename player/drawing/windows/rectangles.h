// Rectangles on the picture itself, in its pixels from the top left corner as the SVG sketch
// counts them (projection.h): what the faces of the host's content and the labels' backings
// are drawn with. Call them between the screen states (states.h).
#pragma once

#include "draw/projection.h"
#include "platform/d3d9.h"

// The rectangle filled with colour, the texture (when there is one) over it, upright.
void fillrect(IDirect3DDevice9* device, const picturebox& box, D3DCOLOR colour,
              IDirect3DBaseTexture9* texture = nullptr);
// Its pixels as a Windows rectangle, the box's edges cut to whole pixels.
RECT rectof(const picturebox& box);
// Its edge, width pixels wide, centred on it as an SVG stroke is.
void outlinerect(IDirect3DDevice9* device, const picturebox& box, D3DCOLOR colour, int width);
