/*
 * Packs 32-bit pixels into 24-bit rows, has WIC encode them as a PNG into a buffer in memory, and
 * writes that buffer out through an outputfile. The WIC calls form a chain on one HRESULT: the
 * first failure skips the calls after it and is what encode returns. The output file is opened
 * after the encoding has succeeded, and takes its place at commit.
 */
#include "player/drawing/windows/png.h"

#include "platform/winapi.h"
#include "platform/windows/wic.h"
#include "player/files/output.h"

namespace {

// Encodes the pixels into png.
HRESULT encode(int width, int height, const std::vector<std::uint32_t>& pixels,
               std::vector<BYTE>& png) {
  comheld<IWICImagingFactory> factory;
  HRESULT done = makewicfactory(factory.out());
  // A compressed picture is not larger than its rows and a little over; more room than that
  // for a picture that does not compress.
  const UINT stride = (static_cast<UINT>(width) * 3 + 3) & ~3u;
  // The stream cannot grow beyond this buffer, so the room is made before encoding. A picture 5
  // wide and 4 high has a stride of (15 + 3) & ~3 = 16 bytes and gets 16 * 4 * 2 + 65536 = 65664
  // bytes.
  png.assign(static_cast<size_t>(stride) * height * 2 + 65536, 0);
  comheld<IWICStream> stream;
  if (SUCCEEDED(done)) done = factory->CreateStream(stream.out());
  if (SUCCEEDED(done))
    done = stream->InitializeFromMemory(png.data(), static_cast<DWORD>(png.size()));
  comheld<IWICBitmapEncoder> encoder;
  if (SUCCEEDED(done))
    done = factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.out());
  if (SUCCEEDED(done)) done = encoder->Initialize(stream.get(), WICBitmapEncoderNoCache);
  comheld<IWICBitmapFrameEncode> frame;
  comheld<IPropertyBag2> options;
  if (SUCCEEDED(done)) done = encoder->CreateNewFrame(frame.out(), options.out());
  if (SUCCEEDED(done)) done = frame->Initialize(options.get());
  if (SUCCEEDED(done)) done = frame->SetSize(width, height);
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  if (SUCCEEDED(done)) done = frame->SetPixelFormat(&format);
  // SetPixelFormat may answer with the nearest format the encoder supports instead; the rows below
  // would not match it, so that counts as a failure.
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
  // The count is checked before encode runs, because encode indexes pixels by width and height
  // alone.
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
