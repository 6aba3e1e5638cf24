// The sample dossier with the plug-in's own game and layout scenes in place of stand-ins.
#include <string>
#include <vector>

#include "dossier/game.h"
#include "dossier/layout.h"
#include "sample_fixture.h"

namespace {

class samplerealscenes : public samplefixture {
 protected:
  // Both scenes are declared before the sample is constructed and loaded, so that its "game" and
  // "scene:5" resolve to them. The game's pointer is kept for the identity checks in the tests.
  dossiersample* loadedwithrealscenes() {
    fullcontent();
    // This pointer is static, so one left by an earlier test is dropped first.
    dossiergame::menudots = nullptr;
    realgame = new dossiergame(nullptr);
    dvscene::declare("dossier/game", realgame, 0);
    dvscene::declare("scene/x", new layoutscene(nullptr), 0);
    auto* s = new dossiersample(nullptr);
    s->_load();
    return s;
  }
  dossiergame* realgame = nullptr;
};

TEST_F(samplerealscenes, thegameisthewalkerandthelayoutthefifthscene) {
  dossiersample* s = loadedwithrealscenes();
  EXPECT_EQ(s->lst("game", nullptr), realgame);
  dxscene* five = s->lst("scene:5", nullptr);
  ASSERT_NE(five, nullptr);
  EXPECT_EQ(dvscene::classname(five), "layoutscene");
  s->_restore();
  type(s, "g");  // the start macro left c mode: "c:g" runs
  EXPECT_EQ(s->mode, 'g');
  EXPECT_EQ(s->walker, realgame);
  EXPECT_EQ(shown(s), std::vector<std::string>{"game"});
  // n leaves g mode, then d and c set the fx option of the fifth scene.
  type(s, "ndc");
  EXPECT_EQ(option(five, "fx"), "color-color");
  s->handle("arrow", "up");
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(s->_render(), 0);
  EXPECT_EQ(s->walking, 1);
}

TEST_F(samplerealscenes, everybyteingmodereachestherealgamesoundly) {
  dossiersample* s = loadedwithrealscenes();
  type(s, "gx");
  ASSERT_EQ(s->walker, realgame);
  // Zero is left out because it would make the key an empty string.
  for (int c = 1; c < 256; ++c) {
    if (c == 'x') continue;  // would hide the walker
    // A key such as n leaves g mode, so the mode is set again for each byte.
    s->mode = 'g';
    const char key[2] = {static_cast<char>(c), '\0'};
    s->handle("key", key);
    s->_render();
  }
  EXPECT_EQ(s->walker, realgame);
}

}  // namespace
