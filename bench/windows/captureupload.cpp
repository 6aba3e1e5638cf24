/*
 * Times two ways of showing the first capture source on the same device and returns the median
 * times and the median ratio. timecaptures alternates whole runs of the drawing's path, through
 * capturepictures, with runs of minimalupload, which paints a bitmap, copies it into a dynamic
 * texture and draws that. Both end each frame with the same drawonce and finished, so those costs
 * are in both times.
 */
#include "bench/windows/captureupload.h"

#include <vector>

#include "bench/windows/timing.h"
#include "draw/world.h"
#include "platform/windows/dibcanvas.h"
#include "platform/windows/gdipaint.h"
#include "player/drawing/windows/capturepattern.h"
#include "player/drawing/windows/captures.h"
#include "player/run/session.h"

namespace {

constexpr int side = hosttexturesize;

// Draws texture once, on a quad of its size at the picture's top left.
void drawonce(IDirect3DDevice9* device, IDirect3DBaseTexture9* texture) {
  // The field order must match the vertex format set below: a transformed position, then one
  // texture coordinate pair.
  struct corner {
    float x, y, z, w, u, v;
  };
  const float s = static_cast<float>(side);
  const corner quad[4] = {
      {0, 0, 0, 1, 0, 0}, {s, 0, 0, 1, 1, 0}, {0, s, 0, 1, 0, 1}, {s, s, 0, 1, 1, 1}};
  if (FAILED(device->BeginScene())) return;
  device->SetRenderState(D3DRS_LIGHTING, FALSE);
  device->SetRenderState(D3DRS_ZENABLE, D3DZB_FALSE);
  device->SetFVF(D3DFVF_XYZRHW | D3DFVF_TEX1);
  device->SetTexture(0, texture);
  device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(corner));
  device->SetTexture(0, nullptr);
  device->EndScene();
}

// The minimal program: its texture and its memory bitmap, made once.
class minimalupload {
 public:
  explicit minimalupload(IDirect3DDevice9* device) : device(device), canvas(side, side) {
    if (FAILED(device->CreateTexture(side, side, 1, D3DUSAGE_DYNAMIC, D3DFMT_A8R8G8B8,
                                     D3DPOOL_DEFAULT, &texture, nullptr)))
      texture = nullptr;
  }
  ~minimalupload() {
    if (texture) texture->Release();
  }
  minimalupload(const minimalupload&) = delete;
  minimalupload& operator=(const minimalupload&) = delete;
  bool ready() const { return texture && canvas.ready(); }

  // Needs ready() to be true: the texture is used without a check.
  void frame(const char* name, double clock) {
    paintcapturepattern(canvas.context(), name, clock);
    // GDI may batch its calls; the painting has to be complete before the bitmap's memory is read.
    GdiFlush();
    D3DLOCKED_RECT locked;
    if (SUCCEEDED(texture->LockRect(0, &locked, nullptr, D3DLOCK_DISCARD))) {
      copypainted(canvas, locked, false);
      texture->UnlockRect(0);
    }
    drawonce(device, texture);
    finished(device);
  }

 private:
  IDirect3DDevice9* device;
  dibcanvas canvas;
  IDirect3DTexture9* texture = nullptr;
};

}  // namespace

capturefigures timecaptures(IDirect3DDevice9* device, const frameview& view, double step) {
  const std::vector<session::capturesource> sources = session::captures();
  minimalupload minimal(device);
  if (sources.empty() || !minimal.ready()) return {};
  const std::vector<worldpiece> pieces = backpieces(view.world);
  frameview at;  // no scenes: the first source shows on its screen of the hall
  at.clock = view.clock;
  capturepictures pictures(device);
  auto drawn = [&] {
    at.clock += step;
    pictures.paint(at, pieces, sources);
    drawonce(device, pictures.shown(sources[0].texture));
    finished(device);
  };
  // Starts where at.clock does and moves by the same step, so both paths paint the same series of
  // clocks.
  double clock = view.clock;
  auto floor = [&] {
    clock += step;
    minimal.frame(sources[0].name.c_str(), clock);
  };
  std::vector<double> drawing, floors, ratios;
  for (int run = 0; run < runs; ++run) {
    drawing.push_back(onerun(drawn));
    floors.push_back(onerun(floor));
    // Each run is compared with the one beside it, so the median ratio can differ from the ratio
    // of the medians: 10, 12, 30 over 5, 4, 20 gives 2, 3, 1.5 and a median of 2, not 12 / 5 =
    // 2.4.
    ratios.push_back(drawing.back() / floors.back());
  }
  return {middle(drawing), middle(floors), middle(ratios)};
}
