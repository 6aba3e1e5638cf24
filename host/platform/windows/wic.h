// WIC (the Windows Imaging Component), which reads and writes picture files: its factory, and
// the COM interfaces it hands out held for a scope. Windows only.
#pragma once

#include <objbase.h>
#include <wincodec.h>

#include "platform/api.h"
#include "platform/winapi.h"  // first: <windows.h> without its min and max

// A COM interface held for a scope and released at its end.
template <class object>
class comheld {
 public:
  comheld() = default;
  ~comheld() {
    if (pointer) pointer->Release();
  }
  comheld(const comheld&) = delete;
  comheld& operator=(const comheld&) = delete;
  object** out() { return &pointer; }
  object* operator->() const { return pointer; }
  object* get() const { return pointer; }

 private:
  object* pointer = nullptr;
};

// Makes WIC's factory into factory, with COM started for the calling thread once (a thread
// that started it in another model is fine for WIC too).
QEM_API HRESULT makewicfactory(IWICImagingFactory** factory);
