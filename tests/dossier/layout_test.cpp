// The layout scene: its panels, their placement from options, the texture and arrange.
#include "dossier/layout.h"

#include <array>
#include <string>
#include <vector>

#include "dossier/layoutimage.h"
#include "support/hostfixture.h"

namespace {

class layout : public hostfixture {
 protected:
  layoutscene* made() { return new layoutscene(nullptr); }
  // Gives the keys in the order the scene holds its children, so a comparison with allpanels
  // checks order and duplicates as well as presence.
  static std::vector<std::string> keys(dxscene* scene) {
    std::vector<std::string> found;
    for (size_t i = 0; i < scene->children.size(); ++i)
      found.push_back(scene->children.at(i).key.str());
    return found;
  }
  static std::string effect(dxscene* panel) {
    const char* text = panel->opt("effect", nullptr);
    return text ? text : "(unset)";
  }
};

// The order matters: tests compare it with the scene's children and count on layout 4 starting at
// index 3. The character before the colon is the layout's digit.
const std::vector<std::string> allpanels = {"3:1", "3:2", "3:3", "4:1", "4:2", "4:3", "4:4"};

TEST_F(layout, constructionmakesthesevenpanelsandshowslayoutfour) {
  layoutscene* s = made();
  EXPECT_EQ(keys(s), allpanels);
  for (const std::string& key : allpanels) {
    dxscene* panel = s->lst(key.c_str(), nullptr);
    ASSERT_NE(panel, nullptr) << key;
    EXPECT_EQ(dvscene::classname(panel), "image") << key << ": made by the prototype's create";
    // Layout 4 is the one selected at construction, so its four panels are included and the three
    // of layout 3 are excluded.
    EXPECT_EQ(panel->exclude(), key[0] == '4' ? 0 : 1) << key;
  }
  EXPECT_NE(dynamic_cast<layoutimage*>(s->sc("image", nullptr)), nullptr);
  EXPECT_STREQ(s->opt("scene", nullptr), "image");
  EXPECT_STREQ(s->opt("layout", nullptr), "4");
  // Indexes 0 to 10 are on; the last one, 11, stays 0.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(s->switches[i], i <= 10 ? 1 : 0) << i;
  EXPECT_EQ(s->nparts, 7);
  EXPECT_EQ(s->selection, 0);  // the member before switches[0]: nothing written below it
  EXPECT_EQ(s->composed, 1);
  EXPECT_EQ(s->listed, 1);
  EXPECT_DOUBLE_EQ(s->timespan, 20.0);
}

TEST_F(layout, theformatteddefaultsarestoredastext) {
  layoutscene* s = made();
  // The depth carries six decimals, as printf's %f writes them, while the other numbers are short.
  // The comparison is of text, so "-0.8" would fail here although it is the same number.
  EXPECT_STREQ(s->opt("translation(4:3)", nullptr), "<-0.5,0.4,-0.800000>");
  EXPECT_STREQ(s->opt("translation(4:4)", nullptr), "<0.5,0.4,-0.800000>");
  EXPECT_STREQ(s->opt("scale(3)", nullptr), "<0.3,0.3,0.3>");
  EXPECT_STREQ(s->opt("scale(4)", nullptr), "<0.4,0.4,0.4>");
}

TEST_F(layout, everypanelstandswhereitsoptionsputit) {
  struct row {
    const char* key;
    float x, y, z, size;
  };
  // A panel need not have its layout's default scale: 3:3 expects 0.4, although scale(3) is 0.3.
  // Only 4:3 and 4:4 stand at a depth other than 0.
  const row rows[] = {
      {"3:1", -1.0f, 1.3f, 0.0f, 0.3f}, {"3:2", 1.0f, 1.3f, 0.0f, 0.3f},
      {"3:3", 0.0f, -0.7f, 0.0f, 0.4f}, {"4:1", -0.5f, 1.4f, 0.0f, 0.4f},
      {"4:2", 0.5f, 1.4f, 0.0f, 0.4f},  {"4:3", -0.5f, 0.4f, -0.8f, 0.4f},
      {"4:4", 0.5f, 0.4f, -0.8f, 0.4f},
  };
  layoutscene* s = made();
  for (const row& r : rows) {
    dxscene* panel = s->lst(r.key, nullptr);
    ASSERT_NE(panel, nullptr) << r.key;
    EXPECT_FLOAT_EQ(panel->place[0], r.x) << r.key;
    EXPECT_FLOAT_EQ(panel->place[1], r.y) << r.key;
    EXPECT_FLOAT_EQ(panel->place[2], r.z) << r.key;
    for (float size : panel->size) EXPECT_FLOAT_EQ(size, r.size) << r.key;
  }
}

TEST_F(layout, theslidesofthecasustextbecomethelayoutsown) {
  // The host gets its content before the scene is made; on an empty host "slides" is null, as the
  // last test checks. The pointers are compared below, so a copy of the slides would not pass.
  fullcontent();
  layoutscene* s = made();
  dxscene* slides = static_cast<dxscene*>(s->popt("slides", nullptr));
  ASSERT_NE(slides, nullptr);
  EXPECT_EQ(slides, s->scr("text/casus", nullptr)->sc("slides", nullptr));
}

TEST_F(layout, aneffectoptionreachesitspanelfromthenextframeon) {
  layoutscene* s = made();
  dxscene* shown = s->lst("4:2", nullptr);
  dxscene* hidden = s->lst("3:1", nullptr);
  s->opt("fx(4:2)", "fx=green");
  s->opt("fx(3:1)", "fx=red");
  // Setting the option does not touch the panel: the effect is handed over by _render.
  EXPECT_EQ(effect(shown), "(unset)");
  s->_render();
  EXPECT_EQ(effect(shown), "fx=green");
  EXPECT_EQ(effect(hidden), "(unset)") << "3:1 is not in the selected layout";
  EXPECT_EQ(effect(s->lst("4:1", nullptr)), "(unset)") << "no fx option, no effect";
  // A second value shows that the option is read on each frame and not just on the first.
  s->opt("fx(4:2)", "fx=blue");
  s->_render();
  EXPECT_EQ(effect(shown), "fx=blue");
}

// Each frame places the panels of the layout that "layout" names and gives them their
// effects; the panels of the other layout keep theirs. It shows and hides nothing.
TEST_F(layout, eachframeplacesthepanelsofthecurrentlayout) {
  for (const char* current : {"3", "4"}) {
    layoutscene* s = made();
    s->opt("layout", current);
    // Every panel gets new options, also those of the layout not selected, so that a frame which
    // placed too many panels would be noticed.
    for (const std::string& key : allpanels) {
      s->opt(("translation(" + key + ")").c_str(), "<7.0,8.0,9.0>");
      s->opt(("scale(" + key + ")").c_str(), "<2.0,2.0,2.0>");
      s->opt(("fx(" + key + ")").c_str(), ("fx=" + key).c_str());
    }
    std::vector<std::pair<float, float>> before;  // y and scale as constructed
    for (const std::string& key : allpanels) {
      dxscene* panel = s->lst(key.c_str(), nullptr);
      before.emplace_back(panel->place[1], panel->size[2]);
    }
    s->_render();
    for (size_t i = 0; i < allpanels.size(); ++i) {
      const std::string& key = allpanels[i];
      dxscene* panel = s->lst(key.c_str(), nullptr);
      // With layout "3", panel 3:1 must move to y 8 and size 2, while 4:1 keeps its constructed
      // 1.4 and 0.4 in spite of its changed options.
      const bool placed = key[0] == current[0];
      EXPECT_FLOAT_EQ(panel->place[1], placed ? 8.0f : before[i].first) << current << " " << key;
      EXPECT_FLOAT_EQ(panel->size[2], placed ? 2.0f : before[i].second) << current << " " << key;
      EXPECT_EQ(effect(panel), placed ? "fx=" + key : "(unset)") << current << " " << key;
      // The expected value does not depend on current: after "layout" is set to "3" and a frame is
      // rendered, layout 4's panels are still the included ones. Including and excluding by the
      // option is the work of arrange(), which is not called here.
      EXPECT_EQ(panel->exclude(), key[0] == '4' ? 0 : 1) << current << " " << key;
    }
  }
}

TEST_F(layout, achangedplacementoptionmovesitspanelonthenextframe) {
  layoutscene* s = made();
  dxscene* panel = s->lst("4:1", nullptr);
  s->opt("translation(4:1)", "<2.0,3.0,4.0>");
  s->opt("scale(4:1)", "<0.6,0.7,0.8>");
  // Still the constructed x: a changed option waits for the next frame.
  EXPECT_FLOAT_EQ(panel->place[0], -0.5f);
  s->_render();
  // The three values differ on each line, so a swapped or repeated axis would show.
  const float place[3] = {2.0f, 3.0f, 4.0f}, size[3] = {0.6f, 0.7f, 0.8f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(panel->place[i], place[i]) << i;
    EXPECT_FLOAT_EQ(panel->size[i], size[i]) << i;
  }
}

// A frame places its panels before it draws them: options changed before it are drawn in it.
TEST_F(layout, aframedrawsthepanelsasitplacedthem) {
  layoutscene* s = made();
  s->opt("translation(4:1)", "<2.0,3.0,4.0>");
  s->opt("scale(4:1)", "<0.6,0.7,0.8>");
  s->opt("fx(4:1)", "fx=green");
  // Drops what was recorded while the scene was made, so that only this frame's draws are counted.
  records.clear();
  s->_render();
  const std::string label = s->lst("4:1", nullptr)->label();
  int drawn = 0;
  for (const auto& d : records.of<drawof>()) {
    if (d.scene != label) continue;
    ++drawn;
    EXPECT_EQ(d.translation, (std::array<float, 3>{2.0f, 3.0f, 4.0f}));
    EXPECT_EQ(d.scale, (std::array<float, 3>{0.6f, 0.7f, 0.8f}));
    EXPECT_EQ(d.fx, "fx=green");
  }
  // Without this count the test would pass if the panel were not drawn at all, since the checks in
  // the loop would not run.
  EXPECT_EQ(drawn, 1);
}

TEST_F(layout, oneframeshowstheselectedlayoutwithintheframesbrackets) {
  layoutscene* s = made();
  records.clear();
  EXPECT_EQ(s->_render(), 0);
  // Stops the test here if there are too few records, because the lines below read the first,
  // second and last.
  ASSERT_GE(records.all.size(), 3u);
  EXPECT_EQ(opof(records.all.front()), recordop::begin);
  EXPECT_EQ(opof(records.all[1]), recordop::texture);
  EXPECT_EQ(opof(records.all.back()), recordop::end);
  std::vector<std::string> drawn;
  for (const auto& d : records.of<drawof>()) drawn.push_back(d.scene.str());
  ASSERT_EQ(drawn.size(), 5u) << "the scene and the four panels of layout 4";
  // drawn[0] is left to the scene itself, which shifts the panels by one: drawn[1] is compared
  // with 4:1 (allpanels[3]) and drawn[4] with 4:4 (allpanels[6]).
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(drawn[i + 1], s->lst(allpanels[3 + i].c_str(), nullptr)->label());
}

TEST_F(layout, thetexturecomesfromtxelseactiveelsenone) {
  struct row {
    bool active;         // the host has a texture "active"
    const char* option;  // the option "tx", or null
    const char* bound;   // the texture bound, or null
  };
  // A texture named by "tx" wins even where "active" exists. A name the host does not have counts
  // like no option: it falls back to "active", or to null without it.
  const row rows[] = {
      {true, "a", "a"},          {false, "a", "a"},
      {true, nullptr, "active"}, {true, "missing", "active"},
      {false, nullptr, nullptr}, {false, "missing", nullptr},
  };
  for (const row& r : rows) {
    std::string what = std::string(r.active ? "active, " : "") + (r.option ? r.option : "no tx");
    // Each row starts from a reset host, because an "active" left by an earlier row would spoil
    // the rows that expect no texture.
    host::reset();
    listen(&records);
    host::texture("a");
    if (r.active) host::texture("active");
    layoutscene* s = made();
    if (r.option) s->opt("tx", r.option);
    records.clear();
    s->_render();
    EXPECT_EQ(s->texture, r.bound ? dxscene::tx(r.bound, nullptr) : nullptr) << what;
    auto textures = records.of<textureof>();
    // One texture record is expected in every row, also where nothing is bound; there the record's
    // texture is empty.
    ASSERT_EQ(textures.size(), 1u) << what;
    EXPECT_EQ(textures[0].stage, 0) << what;
    EXPECT_EQ(bool(textures[0].texture), r.bound != nullptr) << what;
    if (r.bound) {
      EXPECT_EQ(textures[0].texture, r.bound) << what;
    }
  }
}

// Each frame takes the texture that "tx" names anew: one that the host does not have leaves
// no texture of an earlier frame behind, but "active", or none.
TEST_F(layout, atxoptionissetagaineveryframe) {
  const struct {
    bool active;                                              // the host has a texture "active"
    std::vector<std::pair<const char*, const char*>> frames;  // "tx", the texture bound
  } rows[] = {
      {true, {{"a", "a"}, {"z", "z"}, {"missing", "active"}, {"a", "a"}}},
      {false, {{"a", "a"}, {"missing", nullptr}, {"z", "z"}}},
  };
  for (const auto& row : rows) {
    host::reset();
    host::texture("a");
    host::texture("z");
    if (row.active) host::texture("active");
    // One scene serves all frames of a row, so a texture kept from the frame before would show: in
    // the second row "missing" comes after "a" and must give null.
    layoutscene* s = made();
    for (const auto& [option, bound] : row.frames) {
      s->opt("tx", option);
      s->_render();
      EXPECT_EQ(s->texture, bound ? dxscene::tx(bound, nullptr) : nullptr)
          << (row.active ? "active, " : "") << option;
    }
  }
}

TEST_F(layout, arrangeincludesonlythekeysthatstartwiththelayoutdigit) {
  struct row {
    const char* layout;
    std::vector<std::string> included;
  };
  // Only the first character of a key counts. "4x" and "40" therefore join layout 4 without a
  // colon, while "x4", ":4" and the empty key are included in no row. No key starts with 0, so
  // layout 0 excludes everything.
  const row rows[] = {
      {"4", {"4:1", "4:2", "4:3", "4:4", "4x", "40"}},
      {"3", {"3:1", "3:2", "3:3"}},
      {"9", {"9:1"}},
      {"0", {}},
  };
  layoutscene* s = made();
  for (const char* extra : {"4x", "40", "9:1", "x4", ":4", ""}) s->lst(extra, new dxscene());
  for (const row& r : rows) {
    s->opt("layout", r.layout);
    // Cleared first, so that the ones expected below are arrange()'s own work and not left over
    // from construction or an earlier row.
    for (int& on : s->switches) on = 0;
    s->arrange();
    std::vector<std::string> included;
    // The children's order is kept, which is why the added "4x" and "40" are expected after 4:4.
    for (const std::string& key : keys(s))
      if (!s->lst(key.c_str(), nullptr)->exclude()) included.push_back(key);
    EXPECT_EQ(included, r.included) << "layout " << r.layout;
    for (int i = 0; i < 12; ++i) EXPECT_EQ(s->switches[i], i <= 10 ? 1 : 0) << i;
    EXPECT_EQ(s->selection, 0);  // the member before switches[0]: nothing written below it
  }
}

// The list of layout n gives its first n keys: a key without a panel is skipped, a list
// that ends sooner ends at its null, and keys past either are not read.
TEST_F(layout, alayoutlistgivesitsfirstnkeysuptoitsnull) {
  static const char* const unbuilt[] = {"5:1", "5:2", "5:3", "5:4", "5:5", nullptr};
  static const char* const shortlist[] = {"4:1", nullptr, "4:2", nullptr};
  static const char* const longlist[] = {"4:3", "4:4", "4:2", nullptr};
  // List 5 names only keys without panels, so nothing moves. List 6 ends at the null after 4:1,
  // before its six keys are reached. List 2 takes 4:3 and 4:4 and leaves its third key, 4:2.
  const struct {
    int n;
    const char* const* list;
    std::vector<std::string> placed;
  } rows[] = {{5, unbuilt, {}}, {6, shortlist, {"4:1"}}, {2, longlist, {"4:3", "4:4"}}};
  for (const auto& row : rows) {
    layoutscene* s = made();
    const std::string n = std::to_string(row.n);
    s->popt(("layout(" + n + ")").c_str(), const_cast<char**>(row.list));
    s->opt("layout", n.c_str());
    // Keys past the first n get options too: 4:2 in the third row would move to x 7 if the frame
    // read that far.
    for (const char* const* key = row.list; *key; ++key) {
      s->opt(("translation(" + std::string(*key) + ")").c_str(), "<7.0,8.0,9.0>");
      s->opt(("fx(" + std::string(*key) + ")").c_str(), "fx=red");
    }
    EXPECT_EQ(s->_render(), 0) << n;
    EXPECT_EQ(keys(s), allpanels) << n << ": rendering makes no panels";
    std::vector<std::string> placed;
    for (const std::string& key : allpanels)
      if (s->lst(key.c_str(), nullptr)->place[0] == 7.0f) placed.push_back(key);
    EXPECT_EQ(placed, row.placed) << n;
  }
}

TEST_F(layout, createmakesanewlayoutwithpanelsofitsown) {
  dvscene::declare("scene/x", made(), 0);
  auto* prototype = static_cast<layoutscene*>(dvscene::lookup("scene/x"));
  dxscene* instance = prototype->create("layout=3");
  // create returns a plain dxscene pointer; the cast checks that the new object is a layoutscene
  // and not just its base.
  auto* copy = dynamic_cast<layoutscene*>(instance);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, prototype);
  EXPECT_STREQ(copy->label(), "scene/x#1");
  EXPECT_STREQ(copy->opt("layout", nullptr), "4") << "the option string is not used";
  EXPECT_EQ(keys(copy), allpanels);
  // The keys are the same but the panels must be other objects: if they were shared, placing them
  // in one scene would move them in the other.
  for (const std::string& key : allpanels)
    EXPECT_NE(copy->lst(key.c_str(), nullptr), prototype->lst(key.c_str(), nullptr)) << key;
  EXPECT_EQ(copy->_load(), 0);
}

TEST_F(layout, anemptyhostconstructsloadsandrenders) {
  layoutscene* s = made();
  EXPECT_EQ(s->popt("slides", nullptr), nullptr);
  EXPECT_EQ(keys(s), allpanels);
  EXPECT_EQ(s->_load(), 0);
  EXPECT_EQ(s->_render(), 0);
  EXPECT_EQ(s->texture, nullptr);
  // A null option string must be accepted too, and the instance made with it must load and render
  // on the empty host like the first scene.
  dxscene* instance = s->create(nullptr);
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance->_load(), 0);
  EXPECT_EQ(instance->_render(), 0);
}

}  // namespace
