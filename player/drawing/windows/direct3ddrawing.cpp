/*
 * Draws a frame on the device's back buffer and gives the result on as pixels, a PNG file or the
 * picture in a window. draw has ready check the device, gathers the world's pieces and the capture
 * sources, and draws back pieces, scenes, front pieces and text in that order inside one
 * BeginScene and EndScene. Its success is kept in drawn, which drawpresenter and readback require,
 * so draw comes first. makedrawing builds the drawing on the session's device, or says why it
 * cannot.
 */
#include "player/drawing/windows/direct3ddrawing.h"

#include "draw/projection.h"
#include "player/drawing/windows/png.h"
#include "player/drawing/windows/rectangles.h"
#include "player/drawing/windows/states.h"
#include "player/pictures/placing.h"
#include "player/run/session.h"

namespace {

constexpr D3DCOLOR captioncolour = D3DCOLOR_XRGB(0xff, 0xff, 0xff);
constexpr float faintfill = 0.3f;  // a layout panel without a texture, filled faintly

// A particle layer's sprites and the water take their own texture ("tx"), not the one bound
// around them.
dressing owntexture(dressing d, const drawnscene& s, const capturepictures& captures) {
  // Without a tx the texture becomes null, so the one that dressingof found for the scene is not
  // used by mistake.
  d.texture = s.stands.tx ? captures.shown(session::texture(*s.stands.tx)) : nullptr;
  return d;
}

}  // namespace

// faces is given text and captures by reference; both are declared before it in the class, so they
// are built earlier and destroyed later.
direct3ddrawing::direct3ddrawing(IDirect3DDevice9* device, std::function<bool()> reset)
    : device(device),
      reset(std::move(reset)),
      captures(device),
      panels(device),
      text(device),
      faces(device, text, captures),
      presenter(device) {}

direct3ddrawing::~direct3ddrawing() {
  if (copy) copy->Release();
}

bool direct3ddrawing::ready() {
  const HRESULT state = device->TestCooperativeLevel();
  // A device that can draw gives success and one still lost gives a failure, and both are answered
  // here. Only D3DERR_DEVICENOTRESET goes on to the reset.
  if (state != D3DERR_DEVICENOTRESET) return SUCCEEDED(state);
  // A reset needs the default pool empty.
  captures.release();
  presenter.release();
  return reset && reset();
}

bool direct3ddrawing::draw(const frameview& view) {
  // Cleared before anything can fail, so that after a failed frame readback and drawpresenter
  // refuse to work from an incomplete picture.
  drawn = false;
  if (!ready()) return false;
  const std::vector<session::capturesource> sources = session::captures();
  const std::vector<worldpiece> back = backpieces(view.world);
  const std::vector<worldpiece> front = frontpieces(view.world, view.clock);
  captures.paint(view, back, sources);
  IDirect3DBaseTexture9* bound = nullptr;
  // GetTexture adds a reference to what it returns. It is held until the texture is bound again at
  // the end, then released there.
  if (FAILED(device->GetTexture(0, &bound))) bound = nullptr;
  const colour3 background = backgroundof(view);
  // The chain stops at the first failure, so BeginScene is not called after a failed Clear, and
  // EndScene is called only when BeginScene succeeded.
  bool done = SUCCEEDED(device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER,
                                      argbof(1.0f, background), 1.0f, 0)) &&
              SUCCEEDED(device->BeginScene());
  if (done) {
    framestates(device);
    pieces(back, sources);
    newlayer(device);
    scenes(view);
    newlayer(device);
    pieces(front, sources);
    // The text lines, captions and labels are placed in picture pixels and need the screen states,
    // which the pieces before them may not have set.
    screenstates(device);
    texts(view);
    done = SUCCEEDED(device->EndScene());
  }
  device->SetTexture(0, bound);
  if (bound) bound->Release();
  drawn = done;
  return done;
}

void direct3ddrawing::pieces(const std::vector<worldpiece>& all,
                             const std::vector<session::capturesource>& sources) {
  for (const worldpiece& p : all) {
    dressing d = dressingof(p, sources);
    // A capture source's texture is replaced by its painted picture; another texture, or null,
    // comes back unchanged.
    d.texture = captures.shown(d.texture);
    switch (p.kind) {
      case piecekind::panel:
        panels.panel(device, d, 1.0f, false);
        break;
      case piecekind::disc:
        panels.disc(device, d, p.glows);
        break;
      case piecekind::mesh:
        meshes.draw(device, d, p.mesh);
        break;
      case piecekind::text: {
        screenstates(device);
        const glyphbox at = textpieceat(p);
        text.line(*p.textfont, at.x, at.y, piececolour(p), p.text);
        break;
      }
    }
  }
}

void direct3ddrawing::scenes(const frameview& view) {
  for (const drawnscene& s : view.scenes) {
    if (!drawnonpicture(s, view)) continue;  // nothing of its own, or beyond what floats hold
    dressing d = dressingof(s);
    d.texture = captures.shown(d.texture);
    const contentface face = s.drawn.face;
    // The kind is tested before the face, so a mesh or image scene is drawn as such whatever its
    // face says. What fits none of the four cases goes to faces.
    if (s.drawn.kind == scenekind::mesh) {
      // Scenes pass their own motion; the world's meshes in pieces pass none and so keep a factor
      // of 1 and no distortion.
      meshes.draw(device, d, s.drawn.mesh.str(),
                  {s.stands.effectfactor, s.drawn.distort, view.clock});
    } else if (s.drawn.kind == scenekind::image) {
      // The fill is multiplied by the panel's alpha, the outline is not dimmed: at alpha 0.5 a
      // panel without a texture is filled at 0.3 * 0.5 = 0.15 and outlined at 0.5.
      panels.panel(device, d, d.texture ? 1.0f : faintfill, true);
    } else if (face == contentface::particles) {
      panels.particles(device, owntexture(d, s, captures), view.clock);
    } else if (face == contentface::water) {
      water.draw(device, owntexture(d, s, captures), view.clock, view.world.wateroff,
                 !view.world.waterenvoff);
    } else {
      screenstates(device);
      faces.draw(faceparts(faceof(s, view)));
    }
  }
}

void direct3ddrawing::texts(const frameview& view) {
  for (const messageof<keptext>& line : view.lines)
    text.line(fontof(line.scene.str()), line.x, line.y, line.argb, line.text.str());
  for (size_t i = 0; i < view.captions.size(); ++i) {
    const std::string& caption = view.captions[i].text.str();
    const glyphbox at = captionat(i, caption.size());
    text.line(captionfont(), at.x, at.y, captioncolour, caption);
  }
  if (labels) drawlabels(view);
}

// Runs inside a scene that its caller has begun: from texts for the frame itself, and through the
// callback in drawpresenter for the presenter's copy.
void direct3ddrawing::drawlabels(const frameview& view) {
  const labellayout layout = placelabels(view);
  for (const placedlabel& l : layout.labels) label(l);
  if (layout.leftout > 0) label(layout.note);
}

void direct3ddrawing::label(const placedlabel& l) {
  const glyphbox& b = l.backing;
  // The box holds a corner and a size, while fillrect takes edges: x 10 with width 50 gives a
  // right edge of 60. The backing goes first so that the text lies on it.
  fillrect(device,
           {static_cast<double>(b.x), static_cast<double>(b.y), static_cast<double>(b.x + b.width),
            static_cast<double>(b.y + b.height)},
           labelbacking);
  text.line(scenelabelfont(), l.at.x, l.at.y, l.argb, l.text);
}

bool direct3ddrawing::drawpresenter(const presenterpicture& p, const frameview& view,
                                    bool labelled) {
  // A device lost since the frame was drawn is reset by the next frame's drawing.
  if (!drawn || FAILED(device->TestCooperativeLevel())) return false;
  IDirect3DBaseTexture9* bound = nullptr;
  if (FAILED(device->GetTexture(0, &bound))) bound = nullptr;
  // The callback holds view by reference, which is sound because presenter.draw calls it before
  // returning and does not keep it. An empty function makes the presenter use the back buffer
  // directly, without a labelled copy.
  const bool done = presenter.draw(
      p, text, labelled ? std::function<void()>([&] { drawlabels(view); }) : nullptr);
  device->SetTexture(0, bound);
  if (bound) bound->Release();
  return done;
}

bool direct3ddrawing::readback(std::vector<std::uint32_t>& pixels, picture which) {
  if (!drawn) return false;
  IDirect3DSurface9* target = nullptr;
  // Either way target carries a reference of its own, released once its pixels are copied.
  if (which == picture::presenter)
    target = presenter.picture();
  else if (FAILED(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &target)))
    target = nullptr;
  if (!target) return false;
  D3DSURFACE_DESC desc;
  // The copy surface and the loop below are sized for the frame, so a target of another size is
  // refused rather than read in part.
  bool read =
      SUCCEEDED(target->GetDesc(&desc)) && desc.Width == framewidth && desc.Height == frameheight;
  // Made at the first readback and kept. GetRenderTargetData needs matching formats; one surface
  // serves both pictures because the presenter's chain is made with the device's own parameters.
  if (read && !copy)
    read = SUCCEEDED(device->CreateOffscreenPlainSurface(framewidth, frameheight, desc.Format,
                                                         D3DPOOL_SYSTEMMEM, &copy, nullptr));
  if (read) read = SUCCEEDED(device->GetRenderTargetData(target, copy));
  target->Release();
  D3DLOCKED_RECT locked;
  // read is tested first, since copy may still be null when an earlier step failed.
  if (!read || FAILED(copy->LockRect(&locked, nullptr, D3DLOCK_READONLY))) return false;
  pixels.resize(static_cast<size_t>(framewidth) * frameheight);
  for (int y = 0; y < frameheight; ++y) {
    // Rows in the surface lie Pitch bytes apart, which can be more than their pixels take. With
    // 1024 pixels a row, row 2 starts 2 * Pitch bytes into the surface but at element 2048 of
    // pixels.
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const BYTE*>(locked.pBits) + static_cast<size_t>(y) * locked.Pitch);
    std::copy(row, row + framewidth, pixels.begin() + static_cast<size_t>(y) * framewidth);
  }
  copy->UnlockRect();
  return true;
}

bool direct3ddrawing::writepng(picture which, const std::string& path, std::string& error) {
  std::vector<std::uint32_t> pixels;
  // readback gives no reason, so the message is made here; writepngfile fills in error itself.
  if (!readback(pixels, which)) {
    error = std::string("cannot read the drawn ") +
            (which == picture::frame ? "frame" : "presenter's view") + " back for " + path;
    return false;
  }
  return writepngfile(path, framewidth, frameheight, pixels, error);
}

void direct3ddrawing::present(picture which, void* window) {
  const auto shown = static_cast<HWND>(window);
  RECT inside;
  if (!GetClientRect(shown, &inside)) return;
  // A client rectangle starts at (0, 0), so right and bottom are the window's inner width and
  // height.
  const RECT where = rectof(programbox(inside.right, inside.bottom));
  if (which == picture::presenter)
    presenter.present(shown, where);
  else
    device->Present(nullptr, &where, shown, nullptr);
}

std::unique_ptr<drawing> makedrawing(std::string& why) {
  IDirect3DDevice9* device = session::drawingdevice();
  if (!device) {
    why = "there is no Direct3D device to draw the frames on";
    return nullptr;
  }
  // The drawing stores this pointer without taking a reference, and its destructor releases
  // resources made on the device, so the device must outlive it.
  return std::make_unique<direct3ddrawing>(device, [] { return session::resetdevice(); });
}
