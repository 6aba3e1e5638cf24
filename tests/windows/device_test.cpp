// The host's device on Windows: SetTexture reaches a real Direct3D 9 device when the host
// could make one (a display is needed: make test-windows runs Xvfb), and without one the
// host's device keeps the stages itself.
#include "common/trial.h"
#include "platform/d3d9.h"
#include "support/hostfixture.h"

namespace {

using device = hostfixture;

// One frame of the trial scene, which binds its texture "a" on stage 0.
dxscene* trialframe() {
  auto* t = new dossiertry(nullptr);
  t->texture = host::texture("a");
  t->_load();
  t->_render();
  return t;
}

TEST_F(device, settexturereachesarealdevice) {
  const char* why = host::opendevice();
  ASSERT_EQ(why, nullptr) << why << " (a display is needed: make test-windows runs Xvfb)";
  fullcontent();
  dxscene* t = trialframe();
  IDirect3DBaseTexture9* bound = nullptr;
  ASSERT_EQ(host::device()->GetTexture(0, &bound), D3D_OK);
  ASSERT_EQ(bound, t->texture);
  // The texture is one of Direct3D's own, and its device, asked directly, has it bound.
  D3DSURFACE_DESC level;
  EXPECT_EQ(t->texture->GetLevelDesc(0, &level), D3D_OK);
  IDirect3DDevice9* real = nullptr;
  ASSERT_EQ(bound->GetDevice(&real), D3D_OK);
  EXPECT_NE(real, host::device());
  IDirect3DBaseTexture9* onreal = nullptr;
  ASSERT_EQ(real->GetTexture(0, &onreal), D3D_OK);
  EXPECT_EQ(onreal, t->texture);
  onreal->Release();
  real->Release();
  bound->Release();
  // The records name it as on Linux.
  auto textures = records.of<textureof>();
  ASSERT_FALSE(textures.empty());
  EXPECT_EQ(textures.back().texture, "a");
}

TEST_F(device, withoutarealdevicethestagesarekeptandtherestrefused) {
  fullcontent();  // no opendevice: the host has no real device
  dxscene* t = trialframe();
  IDirect3DBaseTexture9* bound = nullptr;
  ASSERT_EQ(host::device()->GetTexture(0, &bound), D3D_OK);
  EXPECT_EQ(bound, t->texture);
  bound->Release();
  EXPECT_EQ(records.of<textureof>().back().texture, "a");
  EXPECT_EQ(host::device()->BeginScene(), D3DERR_INVALIDCALL);
  EXPECT_EQ(host::device()->GetAvailableTextureMem(), 0u);
  D3DSURFACE_DESC level;
  EXPECT_EQ(t->texture->GetLevelDesc(0, &level), D3DERR_INVALIDCALL);
  EXPECT_EQ(host::device()->SetTexture(16, t->texture), D3DERR_INVALIDCALL);
  host::reset();  // unbinds every stage
  ASSERT_EQ(host::device()->GetTexture(0, &bound), D3D_OK);
  EXPECT_EQ(bound, nullptr);
}

}  // namespace
