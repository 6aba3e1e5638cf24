// The host's Direct3D 9 on Windows: a real device on a hidden window, made once when the
// host asks for it, and the host's textures as real textures of it.
#include "platform/device.h"
#include "platform/windows/gdipaint.h"
#include "platform/windows/offlinetexture.h"
#include "platform/windows/picturefile.h"
#include "platform/windows/recordingdevice.h"

namespace {

// The host's device lives for the whole process (see qem/hoststate.h).
recordingdevice& thedevice() {
  static auto* device = new recordingdevice;
  return *device;
}

constexpr int width = 1024;
constexpr int height = 768;

// What the device was made with, and is reset with after it was lost.
D3DPRESENT_PARAMETERS& presentparameters() {
  static D3DPRESENT_PARAMETERS present = {};
  return present;
}

// A window that is never shown, for the device to present to.
HWND hiddenwindow() {
  const char* name = "qem-host";
  WNDCLASSA kind = {};
  kind.lpfnWndProc = DefWindowProcA;
  kind.hInstance = GetModuleHandleA(nullptr);
  kind.lpszClassName = name;
  RegisterClassA(&kind);
  return CreateWindowA(name, "qem", WS_OVERLAPPEDWINDOW, 0, 0, width, height, nullptr, nullptr,
                       kind.hInstance, nullptr);
}

// Makes the real device; null when it could, else why not.
const char* makedevice() {
  HWND window = hiddenwindow();
  if (!window) return "no window can be made (no display)";
  IDirect3D9* direct3d = Direct3DCreate9(D3D_SDK_VERSION);
  if (!direct3d) return "Direct3D 9 is not available (no display)";
  D3DPRESENT_PARAMETERS& present = presentparameters();
  present.BackBufferWidth = width;
  present.BackBufferHeight = height;
  present.BackBufferFormat = D3DFMT_X8R8G8B8;
  present.BackBufferCount = 1;
  // The frame stays in the back buffer once presented (to the window), so that a picture of
  // it can still be read back.
  present.SwapEffect = D3DSWAPEFFECT_COPY;
  present.hDeviceWindow = window;
  present.Windowed = TRUE;
  present.EnableAutoDepthStencil = TRUE;
  present.AutoDepthStencilFormat = D3DFMT_D24S8;
  IDirect3DDevice9* device = nullptr;
  HRESULT made = direct3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window,
                                        D3DCREATE_SOFTWARE_VERTEXPROCESSING, &present, &device);
  direct3d->Release();  // the device keeps what it needs of it
  if (FAILED(made) || !device) return "no Direct3D 9 device can be made on this display";
  thedevice().attach(device);
  return nullptr;
}

}  // namespace

IDirect3DDevice9* hostdevice() {
  return &thedevice();
}

const char* opendevice() {
  static const char* why = makedevice();
  return why;
}

// A real texture with its name on it when there is a device (managed, so that it outlives a
// reset of the device); else, or when the device cannot make one, a texture of no device.
IDirect3DTexture9* maketexture(const char* name) {
  if (IDirect3DDevice9* device = thedevice().real()) {
    IDirect3DTexture9* texture = nullptr;
    if (SUCCEEDED(device->CreateTexture(hosttexturesize, hosttexturesize, 1, 0, D3DFMT_A8R8G8B8,
                                        D3DPOOL_MANAGED, &texture, nullptr)) &&
        texture) {
      paintname(texture, hosttexturesize, name);
      return texture;
    }
  }
  return new offlinetexture;
}

// A texture of the picture, when there is a device to paint it for.
IDirect3DTexture9* makepicturetexture(const char* picture, const char*& why) {
  why = nullptr;
  IDirect3DDevice9* device = thedevice().real();
  if (!device) return nullptr;
  picturesize size;
  return loadpicture(device, picture, size, why);
}

IDirect3DDevice9* realdevice() {
  return thedevice().real();
}

bool resetrealdevice() {
  IDirect3DDevice9* device = thedevice().real();
  if (!device) return false;
  HRESULT state = device->TestCooperativeLevel();
  if (state == D3DERR_DEVICENOTRESET) state = device->Reset(&presentparameters());
  return SUCCEEDED(state);
}

void releasetexture(IDirect3DTexture9* texture) {
  if (texture) texture->Release();
}

void unbindtextures() {
  thedevice().unbindall();
}
