#include "player/drawing/windows/direct3ddrawing.h"

#include "draw/projection.h"
#include "player/drawing/windows/captures.h"
#include "player/drawing/windows/png.h"
#include "player/drawing/windows/states.h"
#include "player/pictures/placing.h"
#include "player/run/session.h"

namespace {

constexpr D3DCOLOR captioncolour = D3DCOLOR_XRGB(0xff, 0xff, 0xff);

}  // namespace

direct3ddrawing::direct3ddrawing(IDirect3DDevice9* device, std::function<bool()> reset)
    : device(device), reset(std::move(reset)), panels(device), text(device) {}

direct3ddrawing::~direct3ddrawing() {
  if (copy) copy->Release();
}

bool direct3ddrawing::ready() {
  const HRESULT state = device->TestCooperativeLevel();
  if (state == D3DERR_DEVICENOTRESET) return reset && reset();
  return SUCCEEDED(state);
}

bool direct3ddrawing::draw(const frameview& view) {
  drawn = false;
  if (!ready()) return false;
  paintcaptures(view);
  IDirect3DBaseTexture9* bound = nullptr;
  if (FAILED(device->GetTexture(0, &bound))) bound = nullptr;
  const colour3 back = backgroundof(view);
  bool done = SUCCEEDED(device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER,
                                      argbof(1.0f, back), 1.0f, 0)) &&
              SUCCEEDED(device->BeginScene());
  if (done) {
    framestates(device);
    scenes(view);
    screenstates(device);
    texts(view);
    done = SUCCEEDED(device->EndScene());
  }
  device->SetTexture(0, bound);
  if (bound) bound->Release();
  drawn = done;
  return done;
}

void direct3ddrawing::scenes(const frameview& view) {
  for (const drawnscene& s : view.scenes) {
    if (!drawnonpicture(s, view)) continue;  // nothing of its own, or beyond what floats hold
    if (s.drawn.kind == scenekind::mesh)
      meshes.draw(device, s);
    else if (isparticles(s))
      panels.particles(device, s, view.clock);
    else
      panels.panel(device, s, true);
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
  if (!labels) return;
  const labellayout layout = placelabels(view);
  for (const placedlabel& l : layout.labels)
    text.line(scenelabelfont(), l.at.x, l.at.y, l.argb, l.text);
  if (layout.leftout > 0)
    text.line(scenelabelfont(), layout.note.at.x, layout.note.at.y, layout.note.argb,
              layout.note.text);
}

bool direct3ddrawing::readback(std::vector<std::uint32_t>& pixels) {
  if (!drawn) return false;
  IDirect3DSurface9* target = nullptr;
  if (FAILED(device->GetRenderTarget(0, &target))) return false;
  D3DSURFACE_DESC desc;
  bool read =
      SUCCEEDED(target->GetDesc(&desc)) && desc.Width == framewidth && desc.Height == frameheight;
  if (read && !copy)
    read = SUCCEEDED(device->CreateOffscreenPlainSurface(framewidth, frameheight, desc.Format,
                                                         D3DPOOL_SYSTEMMEM, &copy, nullptr));
  if (read) read = SUCCEEDED(device->GetRenderTargetData(target, copy));
  target->Release();
  D3DLOCKED_RECT locked;
  if (!read || FAILED(copy->LockRect(&locked, nullptr, D3DLOCK_READONLY))) return false;
  pixels.resize(static_cast<size_t>(framewidth) * frameheight);
  for (int y = 0; y < frameheight; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const BYTE*>(locked.pBits) + static_cast<size_t>(y) * locked.Pitch);
    std::copy(row, row + framewidth, pixels.begin() + static_cast<size_t>(y) * framewidth);
  }
  copy->UnlockRect();
  return true;
}

bool direct3ddrawing::writepng(const std::string& path, std::string& error) {
  std::vector<std::uint32_t> pixels;
  if (!readback(pixels)) {
    error = "cannot read the drawn frame back for " + path;
    return false;
  }
  return writepngfile(path, framewidth, frameheight, pixels, error);
}

void direct3ddrawing::present(void* window) {
  device->Present(nullptr, nullptr, static_cast<HWND>(window), nullptr);
}

std::unique_ptr<drawing> makedrawing(std::string& why) {
  IDirect3DDevice9* device = session::drawingdevice();
  if (!device) {
    why = "there is no Direct3D device to draw the frames on";
    return nullptr;
  }
  return std::make_unique<direct3ddrawing>(device, [] { return session::resetdevice(); });
}
