// A device that the system takes away (lost, as when the screen is locked) and gives back: the
// run goes on without drawing its frames, their pictures are the SVG sketches meanwhile, and
// once the device may be reset the drawing resets it and draws again. The presenter's view,
// whose pictures live in the device's default pool, lets them go before the real device is
// reset (which fails while any is held) and makes them again; so do the capture sources'
// pictures, whose pattern moves with the clock and is painted again once the device is reset,
// while the texture the scenes hold for a source stays the same.
#include <gtest/gtest.h>
#include <process.h>

#include <filesystem>
#include <sstream>
#include <string_view>
#include <type_traits>

#include "draw/projection.h"
#include "draw/textlayout.h"
#include "draw/world.h"
#include "platform/windows/devicecalls.h"
#include "player/drawing/drawnframes.h"
#include "player/drawing/windows/direct3ddrawing.h"
#include "player/front/presenterview.h"
#include "player/pictures/picturefiles.h"
#include "player/playerrun.h"
#include "player/run/session.h"
#include "player/script/catalog.h"
#include "qem/dxscene.h"
#include "qem/host.h"
#include "windows/pixels.h"

namespace {

// The real device, but for TestCooperativeLevel, which answers what the test says.
class losingdevice final : public IDirect3DDevice9 {
 public:
  explicit losingdevice(IDirect3DDevice9* real) : real(real) {}
  HRESULT state = D3D_OK;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    return real->QueryInterface(iid, object);
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE GetTexture(DWORD stage, IDirect3DBaseTexture9** texture) override {
    return real->GetTexture(stage, texture);
  }
  HRESULT STDMETHODCALLTYPE SetTexture(DWORD stage, IDirect3DBaseTexture9* texture) override {
    return real->SetTexture(stage, texture);
  }
#define QEM_PASS_ON(result, name, parameters, arguments)              \
  result STDMETHODCALLTYPE name parameters override {                 \
    return pass<result>(#name, [&] { return real->name arguments; }); \
  }
  QEM_DEVICE_CALLS(QEM_PASS_ON)
#undef QEM_PASS_ON

 private:
  template <class result, class call>
  result pass(std::string_view name, call passon) {
    if constexpr (std::is_same_v<result, HRESULT>)
      if (name == "TestCooperativeLevel") return state;
    return passon();
  }
  IDirect3DDevice9* real;
};

// A session of the sample dossier on the full host, its frames drawn on a drawing that listens
// ahead of the picture, as the player has it.
struct drawnrun {
  explicit drawnrun(drawing& on) : drawn(shown, on) {
    watch.add(drawn);
    watch.add(shown);
  }
  bool start(std::string& error) {
    startup s;
    s.plugins = QEM_PLUGIN_DIR;
    s.catalogname = "the embedded catalogue";
    return readdefaultcatalog(s.catalog, error) && run.start(s, error);
  }
  framemodel shown;
  drawnframes drawn;
  observers watch;
  session run{watch};
};

TEST(lostdevice, runsonwithoutdrawingandthendrawsagainonceitisreset) {
  const char* why = host::opendevice();
  ASSERT_EQ(why, nullptr) << why << " (a display is needed: make test-windows runs Xvfb)";
  losingdevice device(host::drawingdevice());
  int resets = 0;
  direct3ddrawing frames(&device, [&] {
    ++resets;
    device.state = D3D_OK;
    return true;
  });
  drawnrun listening(frames);
  session& run = listening.run;
  std::string error;
  ASSERT_TRUE(listening.start(error)) << error;
  const std::filesystem::path folder = tempfile("lost" + std::to_string(_getpid()), "");
  std::error_code ignored;  // what an earlier process of the same number left
  std::filesystem::remove_all(folder, ignored);
  std::ostringstream notes;
  picturefiles pictures(folder.string(), listening.shown, &listening.drawn, "", notes);
  ASSERT_TRUE(pictures.makefolder(error)) << error;

  device.state = D3DERR_DEVICELOST;
  run.frames(60);  // the start macro runs, and the status line is drawn, but not on the device
  EXPECT_EQ(run.framecount(), 60);
  std::vector<std::uint32_t> pixels;
  EXPECT_FALSE(listening.drawn.drawnow());
  EXPECT_FALSE(frames.readback(pixels));
  ASSERT_TRUE(pictures.write("whilelost", error)) << error;
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / "whilelost.svg"));
  EXPECT_NE(notes.str().find("the Direct3D device is lost"), std::string::npos) << notes.str();
  EXPECT_EQ(resets, 0);

  device.state = D3DERR_DEVICENOTRESET;  // back, once reset
  run.frames(1);
  EXPECT_EQ(resets, 1);
  ASSERT_TRUE(listening.drawn.drawnow());
  ASSERT_TRUE(pictures.write("back", error)) << error;
  image back;
  ASSERT_TRUE(readpng((folder / "back.png").string(), back));
  // The status line stands where the picture says, in its colour.
  ASSERT_FALSE(listening.shown.last().lines.empty());
  const messageof<keptext>& status = listening.shown.last().lines.front();
  const font& f = fontof(status.scene.str());
  const region at{status.x, status.y, status.x + linewidth(f, status.text.str().size()),
                  status.y + f.pixels};
  EXPECT_GT(count(back, at, [&](std::uint32_t p, int, int) { return similar(p, status.argb, 24); }),
            100);
  run.finish();
}

// Resets the real device with the parameters it was made with; true when it could.
bool resetreal(IDirect3DDevice9* real) {
  IDirect3DSwapChain9* own = nullptr;
  if (FAILED(real->GetSwapChain(0, &own))) return false;
  D3DPRESENT_PARAMETERS present = {};
  const bool read = SUCCEEDED(own->GetPresentParameters(&present));
  own->Release();
  return read && SUCCEEDED(real->Reset(&present));
}

// A drawn session on a device that the test loses, whose reset resets the real device (resets:
// whether each reset could). Make it once the host has its device.
struct resettingrun {
  resettingrun()
      : device(host::drawingdevice()),
        frames(&device,
               [this] {
                 resets.push_back(resetreal(host::drawingdevice()));
                 device.state = D3D_OK;
                 return resets.back();
               }),
        listening(frames) {}
  losingdevice device;
  std::vector<bool> resets;
  direct3ddrawing frames;
  drawnrun listening;
};

TEST(lostdevice, thepresentersviewletsitspicturesgoforaresetandmakesthemagain) {
  const char* why = host::opendevice();
  ASSERT_EQ(why, nullptr) << why << " (a display is needed: make test-windows runs Xvfb)";
  resettingrun resetting;
  losingdevice& device = resetting.device;
  direct3ddrawing& frames = resetting.frames;
  drawnrun& listening = resetting.listening;
  const std::vector<bool>& resets = resetting.resets;
  session& run = listening.run;
  std::string error;
  ASSERT_TRUE(listening.start(error)) << error;
  const presenterpicture layout = presenterlayout(presenterinfo{});
  auto view = [&] { return frames.drawpresenter(layout, listening.shown.last(), true); };
  run.frames(60);
  ASSERT_TRUE(listening.drawn.drawnow());
  ASSERT_TRUE(view()) << "the view's swap chain and the labels' copy made";
  std::vector<std::uint32_t> before, after;
  ASSERT_TRUE(frames.readback(before, picture::presenter));

  device.state = D3DERR_DEVICELOST;
  EXPECT_FALSE(view()) << "no view while the device is lost";
  device.state = D3DERR_DEVICENOTRESET;
  EXPECT_FALSE(view()) << "the frame is drawn, and the device reset, first";
  listening.drawn.redraw();  // the same frame, drawn again on the reset device
  ASSERT_TRUE(listening.drawn.drawnow());
  EXPECT_EQ(resets, std::vector<bool>{true}) << "a reset with a default-pool picture held fails";
  ASSERT_TRUE(view());
  ASSERT_TRUE(frames.readback(after, picture::presenter));
  EXPECT_EQ(before, after) << "the same view as before the device was lost";
  run.finish();
}

// Where the frame shows the first capture source: its screen of the hall, inside its edge.
region capturescreen(const frameview& view) {
  for (const worldpiece& p : backpieces(view.world))
    if (p.capture == 0) return regionof(unitboxonpicture(p.frame), -2);
  return {};
}

// How many pixels of the region differ between two pictures read back.
int differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b,
              const region& r) {
  int found = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      found +=
          a[static_cast<size_t>(y) * framewidth + x] != b[static_cast<size_t>(y) * framewidth + x];
  return found;
}

TEST(lostdevice, thecapturesourcespatternmovesandisdrawnagainafterareset) {
  const char* why = host::opendevice();
  ASSERT_EQ(why, nullptr) << why << " (a display is needed: make test-windows runs Xvfb)";
  resettingrun r;
  std::string error;
  ASSERT_TRUE(r.listening.start(error)) << error;
  session& run = r.listening.run;
  run.frames(60);  // the start macro shows the camera's capture on the movie screen
  IDirect3DTexture9* held = dxscene::_captures(0, nullptr);
  ASSERT_NE(held, nullptr);
  const region screen = capturescreen(r.listening.shown.last());
  ASSERT_GT(screen.area(), 1000) << "the movie screen shows the first capture source";
  std::vector<std::uint32_t> early, late, again;
  ASSERT_TRUE(r.listening.drawn.drawnow());
  ASSERT_TRUE(r.frames.readback(early));
  run.frames(8);  // an eighth of a second on: the bands and the spot have moved
  ASSERT_TRUE(r.listening.drawn.drawnow());
  ASSERT_TRUE(r.frames.readback(late));
  EXPECT_GT(differing(early, late, screen), screen.area() / 5) << "of " << screen.area();

  r.device.state = D3DERR_DEVICELOST;
  r.listening.drawn.redraw();
  EXPECT_FALSE(r.listening.drawn.drawnow());
  r.device.state = D3DERR_DEVICENOTRESET;
  r.listening.drawn.redraw();  // the same frame, at the same clock, drawn on the reset device
  ASSERT_TRUE(r.listening.drawn.drawnow());
  EXPECT_EQ(r.resets, std::vector<bool>{true}) << "a reset with a default-pool picture held fails";
  ASSERT_TRUE(r.frames.readback(again));
  EXPECT_EQ(differing(late, again, screen), 0) << "the pattern painted again, as before";

  // The scenes hold the texture the host registered, which the device's stage 0 still binds.
  EXPECT_EQ(dxscene::_captures(0, nullptr), held);
  EXPECT_EQ(session::texture(host::texturename(held)), held);
  IDirect3DBaseTexture9* bound = nullptr;
  ASSERT_TRUE(SUCCEEDED(host::drawingdevice()->GetTexture(0, &bound)));
  if (bound) {
    EXPECT_NE(host::texturename(bound), nullptr) << "a texture of the drawing's left bound";
    bound->Release();
  }
  run.finish();
}

}  // namespace
