#include "player/drawing/windows/png.h"

#include <objbase.h>
#include <wincodec.h>

#include "platform/winapi.h"

namespace {

// Holds a COM interface and releases it.
template <class object>
class held {
 public:
  held() = default;
  ~held() {
    if (pointer) pointer->Release();
  }
  held(const held&) = delete;
  held& operator=(const held&) = delete;
  object** out() { return &pointer; }
  object* operator->() const { return pointer; }
  object* get() const { return pointer; }

 private:
  object* pointer = nullptr;
};

std::wstring wide(const std::string& text) {
  int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  std::wstring out(length > 0 ? length : 1, L'\0');
  if (length > 0) MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, out.data(), length);
  out.resize(out.size() - 1);  // the terminating NUL
  return out;
}

// Encodes the pixels into the file at path.
HRESULT encode(const std::wstring& path, int width, int height,
               const std::vector<std::uint32_t>& pixels) {
  // COM for this thread, once (S_FALSE when it already was; a thread of another model is
  // fine for WIC too).
  static const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  (void)com;
  held<IWICImagingFactory> factory;
  HRESULT done = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_IWICImagingFactory, reinterpret_cast<void**>(factory.out()));
  held<IWICStream> stream;
  if (SUCCEEDED(done)) done = factory->CreateStream(stream.out());
  if (SUCCEEDED(done)) done = stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE);
  held<IWICBitmapEncoder> encoder;
  if (SUCCEEDED(done))
    done = factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.out());
  if (SUCCEEDED(done)) done = encoder->Initialize(stream.get(), WICBitmapEncoderNoCache);
  held<IWICBitmapFrameEncode> frame;
  held<IPropertyBag2> options;
  if (SUCCEEDED(done)) done = encoder->CreateNewFrame(frame.out(), options.out());
  if (SUCCEEDED(done)) done = frame->Initialize(options.get());
  if (SUCCEEDED(done)) done = frame->SetSize(width, height);
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  if (SUCCEEDED(done)) done = frame->SetPixelFormat(&format);
  if (SUCCEEDED(done) && format != GUID_WICPixelFormat24bppBGR) done = E_FAIL;
  // Rows of blue, green and red bytes, each row a multiple of four bytes long.
  const UINT stride = (static_cast<UINT>(width) * 3 + 3) & ~3u;
  std::vector<BYTE> rows(static_cast<size_t>(stride) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = pixels[static_cast<size_t>(y) * width + x];
      BYTE* to = &rows[static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 3];
      to[0] = static_cast<BYTE>(p);
      to[1] = static_cast<BYTE>(p >> 8);
      to[2] = static_cast<BYTE>(p >> 16);
    }
  if (SUCCEEDED(done))
    done = frame->WritePixels(height, stride, static_cast<UINT>(rows.size()), rows.data());
  if (SUCCEEDED(done)) done = frame->Commit();
  if (SUCCEEDED(done)) done = encoder->Commit();
  return done;
}

}  // namespace

bool writepngfile(const std::string& path, int width, int height,
                  const std::vector<std::uint32_t>& pixels, std::string& error) {
  if (pixels.size() != static_cast<size_t>(width) * height) {
    error = "no picture to write to " + path;
    return false;
  }
  // A name of this process's own, should another write the same picture at the same time.
  const std::string part = path + "." + std::to_string(GetCurrentProcessId()) + ".part";
  HRESULT done = encode(wide(part), width, height, pixels);
  if (SUCCEEDED(done) &&
      MoveFileExA(part.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return true;
  DeleteFileA(part.c_str());
  error = "cannot write the picture " + path;
  return false;
}
