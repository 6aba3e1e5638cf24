// The capture sources as the frame shows them: no camera here, so each source shows a moving
// pattern (capturepattern.h), painted for every frame that shows the source.
//
// The texture the host registered for a source, which the scenes hold and bind, stays as it
// is: the drawing paints a texture of its own for each source, a dynamic one in the device's
// default pool rewritten whole each frame (D3DLOCK_DISCARD, so that the device need not wait
// for the frames that drew it before), and draws it wherever the frame would draw the source's
// texture (shown). Default-pool textures do not outlive a reset of the device: release() lets
// them go before one, and each is made again when a frame next shows its source. A device
// without dynamic textures has the host's managed texture painted instead.
#pragma once

#include <string>
#include <vector>

#include "draw/world.h"
#include "platform/d3d9.h"
#include "platform/windows/dibcanvas.h"
#include "player/observers/framemodel.h"
#include "player/run/session.h"

class capturepictures {
 public:
  explicit capturepictures(IDirect3DDevice9* device);
  ~capturepictures() { release(); }
  capturepictures(const capturepictures&) = delete;
  capturepictures& operator=(const capturepictures&) = delete;

  // Paints the picture of every capture source (sources) that the frame shows, on a scene
  // drawn with it or on a screen of the world's pieces, for the frame's clock; the others keep
  // theirs until a frame shows them. A source whose texture is not of the pattern's size (a
  // picture's) shows that texture as it is.
  void paint(const frameview& view, const std::vector<worldpiece>& pieces,
             const std::vector<session::capturesource>& sources);
  // What the frame draws for a texture of the host's: the picture painted for the capture
  // source of that texture, else the texture itself.
  IDirect3DBaseTexture9* shown(IDirect3DBaseTexture9* texture) const;
  // Lets go of the pictures, which live in the device's default pool (before a reset).
  void release();

 private:
  struct picture {
    IDirect3DTexture9* host;  // the source's texture, which the scenes hold
    std::string name;         // the source's name, written on its pattern
    IDirect3DTexture9* own;   // the drawing's texture that shows it
  };
  // The picture of source, made when it has none; null when none can be made.
  picture* pictureof(const session::capturesource& source);
  void paintone(const session::capturesource& source, double clock);
  IDirect3DDevice9* device;
  dibcanvas canvas;  // the pattern is painted here, then copied into the texture
  bool dynamic;      // whether the device makes dynamic textures
  std::vector<picture> pictures;
};
