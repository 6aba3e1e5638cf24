// A scene's state as the dump reports it: every child entry in its order, an empty entry with
// its key alone, each child's exclusion, options and placement.
#include "player/run/scenestate.h"

#include "support/hostfixture.h"

namespace {

using scenestates = hostfixture;

TEST_F(scenestates, tellseverychildentryinorderandanemptyonebyitskey) {
  auto* scene = new dxscene();
  scene->name("dossier/test");
  scene->opt("tx", "a");
  scene->opt("fx", "blue");
  auto* water = new dxscene();
  water->name("qem/water");
  water->opt("ds", "2");
  water->exclude(1);
  water->place[0] = 0.5f;
  water->size[1] = 2.0f;
  water->turn[3] = 1.0f;
  water->factor = 0.25f;
  water->selection = 4;
  scene->lst("water", water);
  scene->children.enter("video", nullptr);  // an entry without a scene
  scene->selection = 3;
  scene->switches[11] = 1;
  scene->parts[11] = water;
  scene->focus = water;
  scene->current = water;
  const scenestate s = capturestate(*scene);
  EXPECT_EQ(s.scene, "dossier/test");
  EXPECT_EQ(s.selection, 3);
  EXPECT_EQ(s.switches[11], 1);
  EXPECT_EQ(s.parts[11], "qem/water");
  EXPECT_EQ(s.focus, "qem/water");
  EXPECT_EQ(s.current, "qem/water");
  EXPECT_EQ(s.options, (optionlist{{"fx", "blue"}, {"tx", "a"}})) << "sorted by name";
  ASSERT_EQ(s.children.size(), 2u);
  const childstate& first = s.children[0];
  EXPECT_EQ(first.key, "water");
  EXPECT_EQ(first.scene, "qem/water");
  EXPECT_EQ(first.excluded, 1);
  EXPECT_EQ(first.options, (optionlist{{"ds", "2"}}));
  EXPECT_EQ(first.translation[0], 0.5f);
  EXPECT_EQ(first.scale[1], 2.0f);
  EXPECT_EQ(first.rotation[3], 1.0f);
  EXPECT_EQ(first.factor, 0.25f);
  EXPECT_EQ(first.selection, 4);
  const childstate& empty = s.children[1];
  EXPECT_EQ(empty.key, "video");
  EXPECT_FALSE(empty.scene.has_value());
  EXPECT_EQ(empty.excluded, 0);
  EXPECT_TRUE(empty.options.empty());
  EXPECT_EQ(empty.factor, 0.0f);
}

}  // namespace
