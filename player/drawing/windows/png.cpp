#include "player/drawing/windows/png.h"

#include <objbase.h>
#include <wincodec.h>

#include "platform/winapi.h"
#include "player/files/output.h"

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

// Encodes the pixels into png.
HRESULT encode(int width, int height, const std::vector<std::uint32_t>& pixels,
               std::vector<BYTE>& png) {
  // COM for this thread, once (S_FALSE when it already was; a thread of another model is
  // fine for WIC too).
  static const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  (void)com;
  held<IWICImagingFactory> factory;
  HRESULT done = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_IWICImagingFactory, reinterpret_cast<void**>(factory.out()));
  // A compressed picture is not larger than its rows and a little over; more room than that
  // for a picture that does not compress.
  const UINT stride = (static_cast<UINT>(width) * 3 + 3) & ~3u;
  png.assign(static_cast<size_t>(stride) * height * 2 + 65536, 0);
  held<IWICStream> stream;
  if (SUCCEEDED(done)) done = factory->CreateStream(stream.out());
  if (SUCCEEDED(done))
    done = stream->InitializeFromMemory(png.data(), static_cast<DWORD>(png.size()));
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
  // What the encoder wrote: up to where the stream stands.
  ULARGE_INTEGER end = {};
  if (SUCCEEDED(done)) done = stream->Seek({}, STREAM_SEEK_CUR, &end);
  if (SUCCEEDED(done)) png.resize(static_cast<size_t>(end.QuadPart));
  return done;
}

}  // namespace

bool writepngfile(const std::string& path, int width, int height,
                  const std::vector<std::uint32_t>& pixels, std::string& error) {
  std::vector<BYTE> png;
  if (pixels.size() != static_cast<size_t>(width) * height ||
      FAILED(encode(width, height, pixels, png))) {
    error = "cannot make the picture " + path;
    return false;
  }
  outputfile file;
  std::string why;
  if (file.open(path, why)) {
    file.stream().write(reinterpret_cast<const char*>(png.data()),
                        static_cast<std::streamsize>(png.size()));
    if (file.commit(why)) return true;
  }
  error = "cannot write the picture " + path + ": " + why;
  return false;
}
