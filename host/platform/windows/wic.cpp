/*
 * Starts COM on the first call, then creates an in-process WIC factory whose reference the caller
 * must release.
 */
#include "platform/windows/wic.h"

HRESULT makewicfactory(IWICImagingFactory** factory) {
  static const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);  // S_FALSE: it was
  (void)com;
  return CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                          IID_IWICImagingFactory, reinterpret_cast<void**>(factory));
}
