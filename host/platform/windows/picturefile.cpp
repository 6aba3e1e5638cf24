/*
 * Turns a picture file into a filled texture in two stages. decode builds a chain of WIC objects,
 * from decoder to frame to optional scaler to converter, and hands back its last link; loadpicture
 * then makes a texture of the size decode chose and has that chain write straight into the locked
 * memory. A step that fails puts its explanation into one shared string, and the comheld locals
 * release their interfaces on each return path.
 */
#include "platform/windows/picturefile.h"

#include <cstdio>
#include <string>

#include "platform/windows/wic.h"

namespace {

// Static, so that the text failed points into outlives the call; the next failure overwrites it.
std::string& reason() {
  static std::string text;
  return text;
}

// The UTF-8 name as the wide name that WIC opens.
std::wstring widename(const char* name) {
  // With -1 as the length the count includes the NUL: "a.png" gives 6, and pop_back below leaves
  // 5. Invalid UTF-8 gives 0, hence the empty name that decode refuses.
  const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name, -1, nullptr, 0);
  if (length <= 0) return L"";
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name, -1, wide.data(), length);
  wide.pop_back();  // the NUL that the count held
  return wide;
}

// The reason a step failed, with the system's code when a call gave one.
const char* failed(const std::string& step, HRESULT code = S_OK) {
  reason() = step;
  if (FAILED(code)) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08lX", static_cast<unsigned long>(code));
    reason() += std::string(" (") + hex + ")";
  }
  return reason().c_str();
}

// The picture's first frame, as 32-bit BGRA pixels at the loaded size; null, with why, when
// it cannot be.
const char* decode(IWICImagingFactory* factory, const char* file, picturesize& size,
                   comheld<IWICBitmapSource>& pixels) {
  const std::wstring wide = widename(file);
  if (wide.empty()) return failed("the file's name is not UTF-8");
  comheld<IWICBitmapDecoder> decoder;
  HRESULT done = factory->CreateDecoderFromFilename(wide.c_str(), nullptr, GENERIC_READ,
                                                    WICDecodeMetadataCacheOnDemand, decoder.out());
  if (FAILED(done)) return failed("WIC cannot open it as a picture", done);
  GUID container = {};
  done = decoder->GetContainerFormat(&container);
  if (FAILED(done)) return failed("WIC cannot tell its format", done);
  if (container != GUID_ContainerFormatPng && container != GUID_ContainerFormatJpeg &&
      container != GUID_ContainerFormatBmp)
    return failed("it is not a PNG, JPEG or BMP picture");
  comheld<IWICBitmapFrameDecode> frame;
  done = decoder->GetFrame(0, frame.out());
  UINT width = 0, height = 0;
  if (SUCCEEDED(done)) done = frame->GetSize(&width, &height);
  if (FAILED(done)) return failed("WIC cannot read its first frame", done);
  // The file may have changed since the catalogue read what it claims: claims checked again.
  if (width == 0 || height == 0 || width > mostclaimedside || height > mostclaimedside)
    return failed("it claims no pixels, or more than " + std::to_string(mostclaimedside) +
                  " on a side");
  size = loadedsize({static_cast<int>(width), static_cast<int>(height)});
  comheld<IWICBitmapScaler> scaler;
  // source borrows whichever object feeds the converter; scaler is declared outside the branch so
  // that it is still alive when the converter is initialized.
  IWICBitmapSource* source = frame.get();
  if (size.width != static_cast<int>(width) || size.height != static_cast<int>(height)) {
    done = factory->CreateBitmapScaler(scaler.out());
    if (SUCCEEDED(done))
      done = scaler->Initialize(frame.get(), static_cast<UINT>(size.width),
                                static_cast<UINT>(size.height), WICBitmapInterpolationModeFant);
    if (FAILED(done)) return failed("WIC cannot scale it", done);
    source = scaler.get();
  }
  comheld<IWICFormatConverter> converter;
  done = factory->CreateFormatConverter(converter.out());
  if (SUCCEEDED(done))
    done = converter->Initialize(source, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone,
                                 nullptr, 0.0, WICBitmapPaletteTypeCustom);
  if (FAILED(done)) return failed("WIC cannot convert its pixels", done);
  // The reference taken here belongs to pixels and keeps the converter alive after decode's own
  // holders release theirs.
  done = converter->QueryInterface(IID_IWICBitmapSource, reinterpret_cast<void**>(pixels.out()));
  return FAILED(done) ? failed("WIC cannot convert its pixels", done) : nullptr;
}

}  // namespace

IDirect3DTexture9* loadpicture(IDirect3DDevice9* device, const char* file, picturesize& size,
                               const char*& why) {
  why = nullptr;
  comheld<IWICImagingFactory> factory;
  HRESULT done = makewicfactory(factory.out());
  if (FAILED(done)) {
    why = failed("WIC is not available", done);
    return nullptr;
  }
  comheld<IWICBitmapSource> pixels;
  // decode returns null on success, so a non-null why is the failure. size is set only after the
  // claims pass, and stays set if a later step fails.
  if ((why = decode(factory.get(), file, size, pixels))) return nullptr;
  IDirect3DTexture9* texture = nullptr;
  done = device->CreateTexture(static_cast<UINT>(size.width), static_cast<UINT>(size.height), 1, 0,
                               D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr);
  if (FAILED(done) || !texture) {
    why = failed("the device cannot make a texture of its size", done);
    return nullptr;
  }
  // A8R8G8B8 is the bytes blue, green, red and alpha: WIC's 32bppBGRA, copied row by row.
  D3DLOCKED_RECT locked;
  done = texture->LockRect(0, &locked, nullptr, 0);
  if (SUCCEEDED(done)) {
    // Pitch may exceed width * 4, so it serves as the stride: at width 100 and Pitch 512, rows
    // start at 0, 512 and 1024, not at multiples of 400.
    const UINT stride = static_cast<UINT>(locked.Pitch);
    done = pixels->CopyPixels(nullptr, stride, stride * static_cast<UINT>(size.height),
                              static_cast<BYTE*>(locked.pBits));
    texture->UnlockRect(0);
  }
  // Covers a failed lock and a failed copy alike; WIC decodes lazily, so a damaged file may first
  // fail in CopyPixels. The texture is already unlocked here if it was locked.
  if (FAILED(done)) {
    texture->Release();
    why = failed("WIC cannot decode its pixels", done);
    return nullptr;
  }
  return texture;
}
