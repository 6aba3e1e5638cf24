// The frame drawn through a Direct3D 9 device (Windows). Each frame: the capture sources'
// patterns are painted, the picture cleared to its background, and between BeginScene and
// EndScene three layers, each over the one before: the world's pieces behind the scenes
// (host/draw/world.h), every scene of the frame model in order in its frame (a mesh, a layout
// panel, a particle layer, the water, or the face of the host's content: meshes.h, panels.h,
// water.h, faces.h), and the world's pieces before them; then the text lines, the captions
// and, when asked, the labels of the scenes on their backings (glyphs.h). The world's pieces
// and the scenes are drawn by one path, dressed alike (dressing.h), a capture source's texture
// drawn as the picture painted for it (captures.h). The device's texture on stage 0 is left as
// the scenes bound it. Every resource is managed or in system memory, so a device lost and
// reset keeps them, but for the capture sources' pictures and the presenter's view
// (presenterdrawing.h), which live in the default pool: they are let go before a reset and
// made again.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/d3d9.h"
#include "player/drawing/drawing.h"
#include "player/drawing/windows/captures.h"
#include "player/drawing/windows/faces.h"
#include "player/drawing/windows/glyphs.h"
#include "player/drawing/windows/meshes.h"
#include "player/drawing/windows/panels.h"
#include "player/drawing/windows/presenterdrawing.h"
#include "player/drawing/windows/water.h"
#include "player/pictures/placing.h"

class direct3ddrawing final : public drawing {
 public:
  // device: where it draws; reset: what brings the device back once it was lost and may be
  // reset (host::resetdevice), true when it can draw again.
  direct3ddrawing(IDirect3DDevice9* device, std::function<bool()> reset);
  ~direct3ddrawing() override;
  direct3ddrawing(const direct3ddrawing&) = delete;
  direct3ddrawing& operator=(const direct3ddrawing&) = delete;

  bool draw(const frameview& view) override;
  bool drawpresenter(const presenterpicture& p, const frameview& view, bool labels) override;
  bool writepng(picture which, const std::string& path, std::string& error) override;
  void present(picture which, void* window) override;
  void showlabels(bool on) override { labels = on; }
  bool labelled() const override { return labels; }
  // The picture last drawn, 1024 by 768 pixels from the top left, each 0xXXRRGGBB; false when
  // it cannot be read.
  bool readback(std::vector<std::uint32_t>& pixels, picture which = picture::frame);

 private:
  // Whether the device can draw now: a device lost and ready to be reset is reset.
  bool ready();
  void pieces(const std::vector<worldpiece>& all,
              const std::vector<session::capturesource>& sources);
  void scenes(const frameview& view);
  void texts(const frameview& view);
  // The scenes' labels on their backings, where the sketch puts them.
  void drawlabels(const frameview& view);
  void label(const placedlabel& l);
  IDirect3DDevice9* device;
  std::function<bool()> reset;
  capturepictures captures;
  meshdrawer meshes;
  paneldrawer panels;
  waterdrawer water;
  textdrawer text;
  facedrawer faces;
  presenterdrawer presenter;
  IDirect3DSurface9* copy = nullptr;  // the back buffer read back (system memory)
  bool drawn = false;                 // a frame is drawn and nothing lost it since
  bool labels = false;                // whether the scenes' labels are drawn over the picture
};
