// The device that the host hands to every scene on Windows. It implements IDirect3DDevice9
// and passes each call on to the real Direct3D 9 device once the host has made one
// (opendevice); SetTexture it records on the way, by the host's name for the texture, so that
// the records are the same as on Linux.
//
// Without a real device (no display) a scene still calls SetTexture on the device it was
// given, so the device stays and keeps the texture stages itself: SetTexture succeeds and is
// recorded the same, GetTexture reads the stage back, and every other call fails with
// D3DERR_INVALIDCALL (or gives 0, or does nothing where it returns nothing). The host owns
// the device for the whole process; AddRef and Release count nothing.
#pragma once

#include <type_traits>

#include "platform/d3d9.h"
#include "platform/windows/devicecalls.h"

class recordingdevice final : public IDirect3DDevice9 {
 public:
  // Passes the calls on to real from now on; it holds no texture of an earlier device.
  void attach(IDirect3DDevice9* real) { device = real; }
  IDirect3DDevice9* real() const { return device; }
  // Binds nothing to any stage, on the real device too; not recorded.
  void unbindall();

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE GetTexture(DWORD stage, IDirect3DBaseTexture9** texture) override;
  HRESULT STDMETHODCALLTYPE SetTexture(DWORD stage, IDirect3DBaseTexture9* texture) override;

#define QEM_PASS_ON(result, name, parameters, arguments) \
  result STDMETHODCALLTYPE name parameters override {    \
    if (!device) return refused<result>();               \
    return device->name arguments;                       \
  }
  QEM_DEVICE_CALLS(QEM_PASS_ON)
#undef QEM_PASS_ON

  // What a call answers when there is no device to pass it on to.
  template <class result>
  static result refused() {
    if constexpr (std::is_same_v<result, HRESULT>)
      return D3DERR_INVALIDCALL;
    else
      return result();
  }

 private:
  static constexpr DWORD stagecount = 16;
  IDirect3DDevice9* device = nullptr;
  IDirect3DBaseTexture9* stages[stagecount] = {};  // without a real device: what each holds
};
