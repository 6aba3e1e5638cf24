/*
 * Composes the presenter's view, the drawn frame scaled into a box together with lines of text, on
 * a second swap chain of the same device. draw gets the chain from make, copies the frame into
 * labelled when labels are wanted, then stretches the frame or that copy onto the chain's back
 * buffer and adds the outline and the lines. picture and present do nothing until a draw has
 * succeeded. release must come before a reset of the device, because chain and labelled live in
 * its default pool.
 */
#include "player/drawing/windows/presenterdrawing.h"

#include "draw/projection.h"
#include "player/drawing/windows/rectangles.h"
#include "player/drawing/windows/states.h"

namespace {

constexpr D3DCOLOR background = D3DCOLOR_XRGB(0x18, 0x18, 0x20);
constexpr D3DCOLOR frameedge = D3DCOLOR_XRGB(0x60, 0x60, 0x70);

// A surface that releases its reference when it goes.
struct held {
  IDirect3DSurface9* surface = nullptr;
  held() = default;
  held(const held&) = delete;
  held& operator=(const held&) = delete;
  ~held() {
    if (surface) surface->Release();
  }
};

}  // namespace

bool presenterdrawer::make() {
  if (chain) return true;
  // As the frame's picture is made (the device's own swap chain): its size and format, kept
  // once presented so that it can be read back; without a depth buffer, which the view needs not.
  IDirect3DSwapChain9* own = nullptr;
  if (FAILED(device->GetSwapChain(0, &own))) return false;
  D3DPRESENT_PARAMETERS present = {};
  const bool read = SUCCEEDED(own->GetPresentParameters(&present));
  own->Release();
  present.EnableAutoDepthStencil = FALSE;
  // After a failure chain stays null, so the next draw tries again.
  if (!read || FAILED(device->CreateAdditionalSwapChain(&present, &chain))) chain = nullptr;
  return chain != nullptr;
}

bool presenterdrawer::draw(const presenterpicture& p, textdrawer& text,
                           const std::function<void()>& labels) {
  drawn = false;
  // Both references are given back on every way out, the early return included.
  held frame, view;
  if (!make() || FAILED(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &frame.surface)) ||
      FAILED(chain->GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &view.surface)))
    return false;
  IDirect3DSurface9* source = frame.surface;
  bool done = true;
  // Labels go on a copy, so the back buffer that readback and present use is not changed by them.
  // The copy's surface is made when first needed and kept until release.
  if (labels) {
    if (!labelled &&
        FAILED(device->CreateRenderTarget(framewidth, frameheight, D3DFMT_X8R8G8B8,
                                          D3DMULTISAMPLE_NONE, 0, FALSE, &labelled, nullptr)))
      labelled = nullptr;
    done =
        labelled &&
        SUCCEEDED(device->StretchRect(frame.surface, nullptr, labelled, nullptr, D3DTEXF_NONE)) &&
        SUCCEEDED(device->SetRenderTarget(0, labelled)) && SUCCEEDED(device->BeginScene());
    if (done) {
      screenstates(device);
      labels();
      done = SUCCEEDED(device->EndScene());
    }
    source = labelled;
  }
  const RECT box = rectof(p.frame);
  done = done && SUCCEEDED(device->SetRenderTarget(0, view.surface)) &&
         SUCCEEDED(device->Clear(0, nullptr, D3DCLEAR_TARGET, background, 1.0f, 0)) &&
         SUCCEEDED(device->StretchRect(source, nullptr, view.surface, &box, D3DTEXF_LINEAR)) &&
         SUCCEEDED(device->BeginScene());
  if (done) {
    screenstates(device);
    // The outline's box is one pixel larger on each side, so a frame from 100 to 500 is outlined
    // from 99 to 501.
    outlinerect(device, {p.frame.left - 1, p.frame.top - 1, p.frame.right + 1, p.frame.bottom + 1},
                frameedge, 1);
    for (const presenterline& l : p.lines) text.line(*l.f, l.x, l.y, l.argb, l.text);
    done = SUCCEEDED(device->EndScene());
  }
  // The frame's back buffer is the device's target again, for the next frame and its picture.
  device->SetRenderTarget(0, frame.surface);
  drawn = done;
  return done;
}

IDirect3DSurface9* presenterdrawer::picture() {
  IDirect3DSurface9* view = nullptr;
  // GetBackBuffer adds a reference, which the caller has to release; null means there is no view
  // to read.
  if (drawn && chain && FAILED(chain->GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &view)))
    view = nullptr;
  return view;
}

void presenterdrawer::present(HWND window, const RECT& where) {
  if (drawn && chain) chain->Present(nullptr, &where, window, nullptr, 0);
}

void presenterdrawer::release() {
  drawn = false;
  if (labelled) labelled->Release();
  if (chain) chain->Release();
  // Null pointers make the next draw create both again, and keep a second release from freeing
  // them twice.
  labelled = nullptr;
  chain = nullptr;
}
