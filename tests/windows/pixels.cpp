/*
 * Decodes a PNG into rows of 32-bit pixels through WIC, and supplies the colour comparison and
 * rectangles with which tests examine them. Boxes with fractional edges, given by a caller or
 * parsed out of an SVG sketch, go through the same rounding to whole pixels.
 */
#include "windows/pixels.h"

#include <objbase.h>
#include <wincodec.h>

#include <cmath>
#include <cstdlib>
#include <regex>

namespace {

// Owns one COM reference and releases it on leaving scope, so readpng can return at any step; a
// pointer never filled in stays null and is skipped.
template <class object>
struct held {
  object* pointer = nullptr;
  ~held() {
    if (pointer) pointer->Release();
  }
  object* operator->() const { return pointer; }
};

int part(std::uint32_t colour, int shift) {
  return static_cast<int>((colour >> shift) & 0xffu);
}

}  // namespace

bool readpng(const std::string& path, image& out) {
  static const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  (void)com;
  std::wstring wide(path.begin(), path.end());
  held<IWICImagingFactory> factory;
  held<IWICBitmapDecoder> decoder;
  held<IWICBitmapFrameDecode> frame;
  held<IWICBitmapSource> converted;
  UINT width = 0, height = 0;
  HRESULT done =
      CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                       IID_IWICImagingFactory, reinterpret_cast<void**>(&factory.pointer));
  // Each step needs the pointer that the one before filled in, so the first failure skips the
  // rest.
  if (SUCCEEDED(done))
    done = factory->CreateDecoderFromFilename(wide.c_str(), nullptr, GENERIC_READ,
                                              WICDecodeMetadataCacheOnDemand, &decoder.pointer);
  if (SUCCEEDED(done)) done = decoder->GetFrame(0, &frame.pointer);
  if (SUCCEEDED(done))
    done = WICConvertBitmapSource(GUID_WICPixelFormat32bppBGR, frame.pointer, &converted.pointer);
  if (SUCCEEDED(done)) done = converted->GetSize(&width, &height);
  if (FAILED(done)) return false;
  // A failure before this point leaves out untouched; a failed copy below leaves it resized and
  // zeroed.
  out.width = static_cast<int>(width);
  out.height = static_cast<int>(height);
  out.pixels.assign(static_cast<size_t>(width) * height, 0);
  return SUCCEEDED(converted->CopyPixels(nullptr, width * 4,
                                         static_cast<UINT>(out.pixels.size() * 4),
                                         reinterpret_cast<BYTE*>(out.pixels.data())));
}

// The top byte is ignored, as 32bppBGR gives it no meaning. With tolerance 40, 0xff0000 matches
// 0xd70000 (255 - 215 = 40) but not 0xd60000.
bool similar(std::uint32_t a, std::uint32_t b, int tolerance) {
  for (int shift : {0, 8, 16})
    if (std::abs(part(a, shift) - part(b, shift)) > tolerance) return false;
  return true;
}

// Rounds outwards, then applies margin: edges 10.3 and 20.2 give 10 to 21, or 12 to 19 with margin
// -2.
region regionof(const picturebox& b, int margin) {
  return {static_cast<int>(std::floor(b.left)) - margin,
          static_cast<int>(std::floor(b.top)) - margin,
          static_cast<int>(std::ceil(b.right)) + margin,
          static_cast<int>(std::ceil(b.bottom)) + margin};
}

std::optional<region> sketchbox(const std::string& svg, const std::string& scene) {
  std::smatch found;
  // Escaped, so that a dot in the scene's name matches only a dot.
  const std::regex rect("data-scene=\"" + std::regex_replace(scene, std::regex("[/.#]"), "\\$&") +
                        "\">\n<rect x=\"([-0-9.]+)\" y=\"([-0-9.]+)\" width=\"([0-9.]+)\" "
                        "height=\"([0-9.]+)\"");
  if (!std::regex_search(svg, found, rect)) return std::nullopt;
  const double left = std::stod(found[1]), top = std::stod(found[2]);
  return regionof({left, top, left + std::stod(found[3]), top + std::stod(found[4])});
}
