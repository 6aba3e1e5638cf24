/*
 * Keeps a dynamic texture for each capture source that has been on view and repaints it with the
 * moving pattern. paint first drops the pictures whose source is gone, then passes each source
 * that a scene or a world piece shows to paintone, which gets its picture from pictureof, paints
 * the canvas and copies it into the texture. shown swaps a host texture for its picture at draw
 * time, so paint has to run before the frame's draws. release empties the shared list of pictures.
 */
#include "player/drawing/windows/captures.h"

#include <algorithm>

#include "platform/windows/gdipaint.h"
#include "player/drawing/windows/capturepattern.h"

namespace {

constexpr int side = hosttexturesize;

bool dynamictextures(IDirect3DDevice9* device) {
  D3DCAPS9 caps = {};
  return SUCCEEDED(device->GetDeviceCaps(&caps)) && (caps.Caps2 & D3DCAPS2_DYNAMICTEXTURES);
}

// Whether texture has the pattern's size (a capture may show a picture's texture, of its size).
bool patternsized(IDirect3DTexture9* texture) {
  D3DSURFACE_DESC level;
  return SUCCEEDED(texture->GetLevelDesc(0, &level)) && level.Width == side && level.Height == side;
}

}  // namespace

capturepictures::capturepictures(IDirect3DDevice9* device)
    : device(device), canvas(side, side), dynamic(dynamictextures(device)) {}

void capturepictures::paint(const frameview& view, const std::vector<worldpiece>& pieces,
                            const std::vector<session::capturesource>& sources) {
  // A picture whose source is gone (a new session, whose textures may reuse the addresses) goes.
  std::erase_if(pictures, [&](const picture& p) {
    // Address and name must both match, so a picture also goes when its address now belongs to a
    // source of another name.
    const bool kept = std::any_of(sources.begin(), sources.end(), [&](const auto& s) {
      return s.texture == p.host && s.name == p.name;
    });
    // The list holds a raw pointer with one reference, which erasing the entry would not give
    // back.
    if (!kept) p.own->Release();
    return !kept;
  });
  for (size_t i = 0; i < sources.size(); ++i) {
    const session::capturesource& source = sources[i];
    // Scenes refer to a source by its name, world pieces by its index in sources, so i must count
    // in the same list the pieces are dressed from.
    const bool shown =
        std::any_of(view.scenes.begin(), view.scenes.end(),
                    [&](const drawnscene& s) { return s.stands.texture == source.name; }) ||
        std::any_of(pieces.begin(), pieces.end(),
                    [&](const worldpiece& p) { return p.capture == static_cast<int>(i); });
    if (shown) paintone(source, view.clock);
  }
}

capturepictures::picture* capturepictures::pictureof(const session::capturesource& source) {
  for (picture& p : pictures)
    if (p.host == source.texture) return &p;
  IDirect3DTexture9* own = nullptr;
  // A failure is not remembered: the source is tried again at the next frame that shows it.
  if (!dynamic || !patternsized(source.texture) ||
      FAILED(device->CreateTexture(side, side, 1, D3DUSAGE_DYNAMIC, D3DFMT_A8R8G8B8,
                                   D3DPOOL_DEFAULT, &own, nullptr)) ||
      !own)
    return nullptr;
  // The entry takes over the reference from CreateTexture. The pointer returned points into the
  // vector, so it holds only until the list next changes.
  pictures.push_back({source.texture, source.name, own});
  return &pictures.back();
}

void capturepictures::paintone(const session::capturesource& source, double clock) {
  if (!canvas.ready()) return;
  const picture* p = pictureof(source);
  // Without a picture of its own (no dynamic textures), the host's texture is painted.
  IDirect3DTexture9* target = p ? p->own : source.texture;
  if (!p && !patternsized(target)) return;
  paintcapturepattern(canvas.context(), source.name.c_str(), clock);
  // GDI may batch its calls; without the flush the copy could read the canvas before the pattern
  // is in it.
  GdiFlush();
  D3DLOCKED_RECT locked;
  // D3DLOCK_DISCARD is allowed for dynamic textures only, so the host's texture is locked without
  // flags.
  if (FAILED(target->LockRect(0, &locked, nullptr, p ? D3DLOCK_DISCARD : 0))) return;
  copypainted(canvas, locked, false);
  target->UnlockRect(0);
}

IDirect3DBaseTexture9* capturepictures::shown(IDirect3DBaseTexture9* texture) const {
  if (!texture) return nullptr;
  for (const picture& p : pictures)
    if (p.host == texture) return p.own;
  return texture;
}

void capturepictures::release() {
  for (const picture& p : pictures) p.own->Release();
  // An empty list makes a second release, such as the destructor's, harmless.
  pictures.clear();
}
