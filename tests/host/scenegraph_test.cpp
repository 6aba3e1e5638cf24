// Loading, drawing and propagating through the scene graph, and the host scene classes.
#include <string>
#include <vector>

#include "support/hostfixture.h"

namespace {

// Counts its loads and draws.
struct counted : dxscene {
  int _load() override {
    ++loads;
    return dxscene::_load();
  }
  int _render() override {
    ++draws;
    return dxscene::_render();
  }
  int loads = 0;
  int draws = 0;
};

using scenegraph = hostfixture;

TEST_F(scenegraph, drawspartswhoseswitchisonandchildrennotexcludedonceeach) {
  auto* root = new dxscene();
  auto* on = new counted();
  auto* off = new counted();
  auto* shown = new counted();
  auto* hidden = new counted();
  root->parts[1] = on;
  root->switches[1] = 1;
  root->parts[2] = off;
  root->lst("shown", shown);
  root->lst("hidden", hidden)->exclude(1);
  root->lst("again", on);  // the same scene under two names is drawn once
  on->lst("back", root);   // a cycle ends
  root->_render();
  EXPECT_EQ(on->draws, 1);
  EXPECT_EQ(off->draws, 0);
  EXPECT_EQ(shown->draws, 1);
  EXPECT_EQ(hidden->draws, 0);
  root->_render();
  EXPECT_EQ(on->draws, 2) << "each frame draws again";
  hidden->exclude(0);
  EXPECT_EQ(hidden->exclude(), 0);
}

TEST_F(scenegraph, initloadseverypartandchildonce) {
  auto* root = new dxscene();
  auto* part = new counted();
  auto* child = new counted();
  root->parts[0] = part;  // switched off, but loaded
  root->lst("child", child)->exclude(1);
  child->lst("part", part);
  child->lst("root", root);
  root->_load();
  EXPECT_EQ(part->loads, 1);
  EXPECT_EQ(child->loads, 1);
  root->_load();
  EXPECT_EQ(part->loads, 2);
}

TEST_F(scenegraph, drawrecordscarryeffectandtexture) {
  auto* root = new dxscene();
  root->opt("tx", "a");
  auto* raven = new shader(new mesh("raven"), "fx=blue");
  raven->translation(2.5f, -2.0f, -2.0f);
  root->lst("raven", raven);
  root->render(root->device, dxscene::tx("active", nullptr));
  auto draws = records.of<drawof>();
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].tx, "a");
  EXPECT_EQ(draws[1].scene, "shader(fx=blue):mesh:raven") << "a labelled scene keeps its label";
  EXPECT_EQ(draws[1].fx, "blue");
  EXPECT_FLOAT_EQ(draws[1].translation[0], 2.5f);
  EXPECT_EQ(draws[2].scene, "mesh:raven");
  auto textures = records.of<textureof>();
  ASSERT_EQ(textures.size(), 1u);
  EXPECT_FALSE(textures[0].texture) << "no texture named active in an empty host";
}

TEST_F(scenegraph, drawrecordssaywhatascenestandsinandwhatitis) {
  auto* root = new dossier(nullptr);
  auto* morph = new shader(new mesh("acube"), "src=morph-color");
  morph->factor = 0.9f;
  root->parts[2] = morph;
  root->switches[2] = 1;
  auto* slides = new content(nullptr);
  slides->next(2);
  slides->alpha = 128;
  slides->red = 10;
  slides->green = 20;
  slides->blue = 30;
  root->lst("slides", slides);
  slides->lst("first", new content(nullptr));
  root->lst("panel", new image(nullptr));
  root->_render();
  struct drawn {
    std::string scene;
    int depth;
    scenekind kind;
  };
  std::vector<drawn> expected{{"dossier#1", 0, scenekind::other},
                              {"shader(src=morph-color):mesh:acube", 1, scenekind::shader},
                              {"mesh:acube", 2, scenekind::mesh},
                              {"slides", 1, scenekind::content},
                              {"first", 2, scenekind::content},
                              {"panel", 1, scenekind::image}};
  auto draws = records.of<drawof>();
  ASSERT_EQ(draws.size(), expected.size());
  for (size_t i = 0; i < draws.size(); ++i) {
    EXPECT_EQ(draws[i].scene, expected[i].scene);
    EXPECT_EQ(draws[i].depth, expected[i].depth) << expected[i].scene;
    EXPECT_EQ(draws[i].kind, expected[i].kind) << expected[i].scene;
  }
  EXPECT_EQ(draws[1].source, "morph-color");
  EXPECT_FLOAT_EQ(draws[1].factor, 0.9f);
  EXPECT_EQ(draws[2].mesh, "acube");
  EXPECT_FALSE(draws[2].source);
  EXPECT_EQ(draws[3].slide, 2);
  EXPECT_EQ(std::vector<int>({draws[3].alpha, draws[3].red, draws[3].green, draws[3].blue}),
            std::vector<int>({128, 10, 20, 30}));
  EXPECT_EQ(draws[4].alpha, 255);
  // A render from outside starts at depth 0 again.
  records.clear();
  slides->_render();
  ASSERT_EQ(records.of<drawof>().size(), 2u);
  EXPECT_EQ(records.of<drawof>()[0].depth, 0);
  EXPECT_EQ(records.of<drawof>()[1].depth, 1);
}

TEST_F(scenegraph, propagatereachesthewholegraphonceeach) {
  auto* root = new dxscene();
  auto* part = new dxscene();
  auto* child = new dxscene();
  auto* grandchild = new dxscene();
  root->parts[3] = part;
  root->lst("child", child);
  child->lst("grandchild", grandchild);
  child->lst("root", root);
  EXPECT_EQ(root->propagate("fx=color-red", -1), 4);
  EXPECT_STREQ(grandchild->opt("fx", nullptr), "color-red");
  EXPECT_EQ(root->propagate("hide=1", 1), 3);
  EXPECT_EQ(grandchild->opt("hide", nullptr), nullptr);
  EXPECT_EQ(root->propagate("only=1", 0), 1);
}

// Keeps the keys it receives.
struct keyed : dxscene {
  int handle(const char* kind, const char* value) override {
    got.push_back(std::string(kind) + ":" + value);
    return 0;
  }
  std::vector<std::string> got;
};

TEST_F(scenegraph, execsendseachcharactertothemainscene) {
  dossier::exec("n:r");  // no main scene: nothing happens
  auto* main = new keyed();
  dxscene::_main(main);
  dossier::exec("n:r");
  EXPECT_EQ(main->got, (std::vector<std::string>{"key:n", "key::", "key:r"}));
  ASSERT_EQ(records.of<execof>().size(), 2u);
  EXPECT_EQ(records.of<execof>()[1].text, "n:r");
}

TEST_F(scenegraph, panoramaentersthehostsparticlelayersandslidesets) {
  auto* layer = new content(nullptr);
  dvscene::declare("particles/4", layer, 0);
  auto* persons = new content(nullptr);
  dvscene::declare("slides/camera/persons", persons, 0);
  auto* field = new panorama(nullptr);
  field->_load();
  EXPECT_EQ(field->lst("particles/4", nullptr), layer);
  EXPECT_EQ(field->lst("slides/camera/persons", nullptr), persons);
  EXPECT_EQ(field->lst("particles/1", nullptr), nullptr);
  EXPECT_EQ(field->children.size(), 2u);
}

TEST_F(scenegraph, thedevicerecordseachtexturebinding) {
  IDirect3DTexture9* a = host::texture("a");
  EXPECT_EQ(host::texture("a"), a);
  EXPECT_EQ(dxscene::tx("a", nullptr), a);
  EXPECT_EQ(dxscene::_captures(0, nullptr), nullptr);
  EXPECT_EQ(host::capture("capture/camera"), 0);
  EXPECT_STREQ(host::texturename(dxscene::_captures(dxscene::_active(-1), nullptr)),
               "capture/camera");
  host::device()->SetTexture(0, a);
  host::device()->SetTexture(0, nullptr);
  auto textures = records.of<textureof>();
  ASSERT_EQ(textures.size(), 2u);
  EXPECT_EQ(textures[0].texture, "a");
  EXPECT_FALSE(textures[1].texture);
}

}  // namespace
