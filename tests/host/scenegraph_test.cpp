// Loading, drawing and propagating through the scene graph, and the host scene classes.
#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "support/hostfixture.h"

namespace {

// Counts its loads and draws. Entered again while it is still loading or drawing, it counts
// the entry but goes no deeper, so that a cycle the host fails to end shows as a second count
// rather than as an endless recursion.
struct counted : dxscene {
  int _load() override {
    ++loads;
    return once([this] { return dxscene::_load(); });
  }
  int _render() override {
    ++draws;
    return once([this] { return dxscene::_render(); });
  }
  template <class operation>
  int once(operation base) {
    if (inside) return 0;
    inside = true;
    const int result = base();
    inside = false;
    return result;
  }
  int loads = 0;
  int draws = 0;
  bool inside = false;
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
  // Its switch is never set: a part is off until switched on, while a child is drawn unless
  // excluded.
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
  // The drawn-once rule holds for one outermost render, so a second frame raises the count from 1
  // to 2.
  root->_render();
  EXPECT_EQ(on->draws, 2) << "each frame draws again";
  hidden->exclude(0);
  EXPECT_EQ(hidden->exclude(), 0);
}

// A frame leaves out what is excluded, part or child, and what is hidden by its option "hide",
// with everything inside it; a slide set keeps itself shown while its slides are hidden.
TEST_F(scenegraph, leavesoutexcludedpartsandhiddenscenesbutnotahiddenslideset) {
  auto* root = new dxscene();
  auto* part = new counted();
  auto* excludedpart = new counted();
  auto* hiddenchild = new counted();
  auto* inside = new counted();
  root->parts[0] = part;
  root->parts[1] = excludedpart;
  // Both switches are on, so only the exclusion can keep the second part out.
  root->switches[0] = root->switches[1] = 1;
  excludedpart->exclude(1);
  root->lst("hidden", hiddenchild)->opt("hide", "1");
  hiddenchild->lst("inside", inside);
  auto* set = new content(nullptr);
  set->name("set");
  set->addslide("");
  set->addslide("");
  root->lst("set", set);
  // Depth -1 reaches the set and its slides alike, so the set carries hide=1 as well and is still
  // drawn, while its slides are not.
  set->propagate("hide=1", -1);  // as the field tests hide a set's slides
  root->_render();
  EXPECT_EQ(part->draws, 1);
  EXPECT_EQ(excludedpart->draws, 0) << "an excluded part is left out";
  EXPECT_EQ(hiddenchild->draws, 0);
  EXPECT_EQ(inside->draws, 0) << "and what is drawn inside a hidden scene";
  std::vector<std::string> drawn;
  // Slides are plain content without a counter, so the draw records are searched for their labels.
  for (const auto& d : records.of<drawof>()) drawn.push_back(d.scene.str());
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), "set"), drawn.end()) << "the set stays";
  EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "set/1"), drawn.end()) << "its slides go";
  records.clear();
  excludedpart->exclude(0);
  // The value of "hide" counts, not its presence: "0" shows the scene again, along with everything
  // inside it.
  hiddenchild->opt("hide", "0");
  root->_render();
  EXPECT_EQ(excludedpart->draws, 1);
  EXPECT_EQ(inside->draws, 1);
}

// The host's content shows what its prototype shows, and a text's instance has a slide set of
// its own with the same slides.
TEST_F(scenegraph, contentinstancesshowwhattheirprototypeshows) {
  auto* text = new content(nullptr);
  text->name("text/casus");
  text->face = contentface::text;
  text->lines = "one\ntwo";
  text->picture = "casus.png";
  text->giveslides({"a.png", "b.png"});
  auto* made = static_cast<content*>(text->create(nullptr));
  EXPECT_EQ(made->face, contentface::text);
  EXPECT_EQ(made->lines, "one\ntwo");
  EXPECT_EQ(made->picture, "casus.png");
  auto* slides = static_cast<content*>(made->sc("slides", nullptr));
  ASSERT_NE(slides, nullptr);
  EXPECT_NE(slides, text->sc("slides", nullptr)) << "a set of its own";
  EXPECT_EQ(slides->face, contentface::slides);
  EXPECT_EQ(slides->slidepictures, (std::vector<std::string>{"a.png", "b.png"}));
  auto* second = static_cast<content*>(slides->lst("text/casus#1/slides/2", nullptr));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->face, contentface::slide);
  EXPECT_EQ(second->picture, "b.png");
  records.clear();
  slides->_render();
  auto draws = records.of<drawof>();
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].face, contentface::slides);
  EXPECT_EQ(draws[0].count, 2);
  EXPECT_EQ(draws[2].picture, "b.png");
  EXPECT_EQ(draws[2].face, contentface::slide);
  auto* none = static_cast<content*>(text->giveslides());
  EXPECT_EQ(none->face, contentface::slides) << "a slide set without slides";
  EXPECT_TRUE(none->slidepictures.empty());
}

// The host's meshes and shaders are named by what they show; a shader wraps its scene as its
// part 0, switched on, and its instances wrap the same scene.
TEST_F(scenegraph, meshesandshadersarenamedbywhattheyshow) {
  auto* raven = new mesh("raven");
  auto* blue = new shader(raven, "fx=blue");
  auto* nameless = new mesh(nullptr);
  const struct {
    dxscene* scene;
    const char* label;
    dxscene* part;
    int on;
  } rows[] = {{raven, "mesh:raven", nullptr, 0},
              {nameless, "mesh:", nullptr, 0},
              {blue, "shader(fx=blue):mesh:raven", raven, 1},
              {blue->create("tx=a"), "shader(fx=blue):mesh:raven", raven, 1},
              {new shader(nullptr, nullptr), "shader():none", nullptr, 1}};
  for (const auto& r : rows) {
    EXPECT_STREQ(r.scene->label(), r.label);
    EXPECT_EQ(r.scene->parts[0], r.part) << r.label;
    EXPECT_EQ(r.scene->switches[0], r.on) << r.label;
  }
  EXPECT_STREQ(nameless->shapename(), "");
  EXPECT_STREQ(rows[3].scene->opt("fx", nullptr), "blue") << "the instance's effect";
  EXPECT_STREQ(rows[3].scene->opt("tx", nullptr), "a");
}

TEST_F(scenegraph, initloadseverypartandchildonce) {
  auto* root = new dxscene();
  auto* part = new counted();
  auto* child = new counted();
  // Loading ignores switches and exclusion, so a scene shown later is already loaded. The part is
  // reachable from the root and from the child, yet loads once in each pass; the link back to the
  // root ends there.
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

// Every one of the twelve part slots is loaded, and drawn where its switch is on; a cycle
// below the scene drawn from outside is ended too, each scene loaded and drawn once.
TEST_F(scenegraph, everypartslotcountsandacyclebelowtherootends) {
  auto* root = new dxscene();
  std::vector<counted*> slots;
  for (int i = 0; i < 12; ++i) {
    slots.push_back(new counted());
    root->parts[i] = slots.back();
    root->switches[i] = i % 2;
  }
  auto* a = new counted();
  auto* b = new counted();
  root->lst("a", a);
  a->lst("b", b);
  b->lst("a", a);
  root->_load();
  root->_render();
  std::vector<int> loads, draws;
  for (const counted* c : slots) {
    loads.push_back(c->loads);
    draws.push_back(c->draws);
  }
  EXPECT_EQ(loads, std::vector<int>(12, 1));
  EXPECT_EQ(draws, (std::vector<int>{0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1}));
  EXPECT_EQ(std::vector<int>({a->loads, b->loads, a->draws, b->draws}),
            std::vector<int>({1, 1, 1, 1}));
}

// With nobody listening a frame draws the same scenes and answers the same, and builds no
// record: an unlabelled scene stays unlabelled, free to take a name later.
TEST_F(scenegraph, aframewithnobodylisteningdrawsalikeandlabelsnothing) {
  auto* root = new dxscene();
  auto* part = new counted();
  root->parts[0] = part;
  root->switches[0] = 1;
  auto* child = new counted();
  root->lst("child", child);
  listen(nullptr);
  const std::vector<int> quiet{root->render_begin(nullptr), root->_render(),
                               root->render_end(nullptr)};
  root->name("named");
  listen(&records);
  EXPECT_EQ(quiet, std::vector<int>({0, 0, 0}));
  EXPECT_EQ(std::vector<int>({part->draws, child->draws}), std::vector<int>({1, 1}));
  EXPECT_STREQ(root->label(), "named");
  EXPECT_TRUE(records.all.empty());
  const std::vector<int> heard{root->render_begin(nullptr), root->_render(),
                               root->render_end(nullptr)};
  EXPECT_EQ(heard, std::vector<int>({0, 0, 0}));
  EXPECT_EQ(records.phases(),
            (std::vector<recordop>{recordop::begin, recordop::draw, recordop::end}));
  EXPECT_EQ(records.of<beginof>()[0].scene, "named");
  EXPECT_EQ(records.of<endof>()[0].scene, "named");
}

// "hide" and "distort" are on for any number but 0 ("x" reads as 0).
TEST_F(scenegraph, hideanddistortareonwhennotzero) {
  const std::vector<const char*> values{"0", "1", "2", "-1", "x"};
  auto* root = new dxscene();
  std::vector<counted*> hid;
  for (const char* v : values) {
    hid.push_back(new counted());
    root->lst((std::string("hide ") + v).c_str(), hid.back())->opt("hide", v);
    root->lst((std::string("distort ") + v).c_str(), new dxscene())->opt("distort", v);
  }
  root->_render();
  std::vector<int> drawn;
  for (const counted* c : hid) drawn.push_back(c->draws);
  EXPECT_EQ(drawn, (std::vector<int>{1, 0, 0, 0, 1}));
  std::vector<bool> distorted;
  for (const auto& d : records.of<drawof>())
    if (d.scene.str().rfind("distort ", 0) == 0) distorted.push_back(d.distort);
  EXPECT_EQ(distorted, (std::vector<bool>{false, true, true, true, false}));
}

// A scene of another class that holds a slide set's face where the host's content keeps its
// own: only a cast of it to content would take it for a slide set.
template <class base>
struct lookalike : base {
  using base::base;
  contentface face = contentface::slides;
};

// Of the scenes hidden by "hide", only the host's slide set stays shown: content of any other
// face is hidden, and so is a scene of another class, whatever it holds.
TEST_F(scenegraph, hidekeepsonlyaslidesetshown) {
  auto* root = new dxscene();
  root->name("root");
  for (int f = 0; f <= static_cast<int>(contentface::menu); ++f) {
    auto* c = new content("hide=1");
    c->face = static_cast<contentface>(f);
    root->lst(("face " + std::to_string(f)).c_str(), c);
  }
  root->lst("plain", new lookalike<dxscene>())->opt("hide", "1");
  root->lst("image", new lookalike<image>(nullptr))->opt("hide", "1");
  root->_render();
  std::vector<std::string> drawn;
  for (const auto& d : records.of<drawof>()) drawn.push_back(d.scene.str());
  EXPECT_EQ(drawn, (std::vector<std::string>{"root", "face 3"}));
}

// A draw record carries a content's lines and picture only where it has them, and a slide set's
// number of slides; a scene of another kind shows as a card with none of them.
TEST_F(scenegraph, drawrecordscarrywhatcontenthas) {
  auto* root = new dxscene();
  root->name("root");
  auto* text = new content(nullptr);
  text->face = contentface::text;
  text->lines = "one\ntwo";
  root->lst("text", text);
  root->lst("card", new content(nullptr));
  auto* set = new content(nullptr);
  set->name("set");
  set->addslide("a.png");
  set->addslide("");
  root->lst("set", set);
  root->_render();
  using shown = std::tuple<std::string, contentface, keptext, keptext, int>;
  const std::vector<shown> expected{
      {"root", contentface::card, {}, {}, 0},        {"text", contentface::text, "one\ntwo", {}, 0},
      {"card", contentface::card, {}, {}, 0},        {"set", contentface::slides, {}, {}, 2},
      {"set/1", contentface::slide, {}, "a.png", 0}, {"set/2", contentface::slide, {}, {}, 0},
  };
  std::vector<shown> draws;
  for (const auto& d : records.of<drawof>())
    draws.emplace_back(d.scene.str(), d.face, d.lines, d.picture, d.count);
  EXPECT_EQ(draws, expected);
}

TEST_F(scenegraph, drawrecordscarryeffectandtexture) {
  auto* root = new dxscene();
  root->opt("tx", "a");
  auto* raven = new shader(new mesh("raven"), "fx=blue");
  raven->translation(2.5f, -2.0f, -2.0f);
  root->lst("raven", raven);
  // The texture passed in is bound once and recorded even when it is null. The root's own tx
  // option appears in its draw record, not in the binding.
  root->render(root->device, dxscene::tx("active", nullptr));
  auto draws = records.of<drawof>();
  // The root, the shader and the mesh inside it each leave a record, outer scenes before inner
  // ones.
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

// Builds one scene of each kind and compares the records in drawing order: a scene comes before
// what it contains, parts come before children, and children follow in the order they were
// entered. Depth counts the scenes around it, so the mesh inside the shader inside the root is at
// 2.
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
  // Started at the shader, so the option reaches it and its mesh but not the slides beside them.
  morph->propagate("distort=1", -1);
  slides->interval(0.0, 4.0);
  // The run lasts from 0 to 4 seconds, so at clock 1.0 the fraction is (1 - 0) / (4 - 0) = 0.25.
  host::clock(1.0);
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
  // Asserted, because the loop below indexes both lists by the same i.
  ASSERT_EQ(draws.size(), expected.size());
  for (size_t i = 0; i < draws.size(); ++i) {
    EXPECT_EQ(draws[i].scene, expected[i].scene);
    EXPECT_EQ(draws[i].depth, expected[i].depth) << expected[i].scene;
    EXPECT_EQ(draws[i].kind, expected[i].kind) << expected[i].scene;
  }
  EXPECT_EQ(draws[1].source, "morph-color");
  EXPECT_FLOAT_EQ(draws[1].factor, 0.9f);
  EXPECT_EQ(draws[2].mesh, "acube");
  // Records hold a scene's own settings, not inherited ones: the mesh has no source although its
  // shader does, and "first" keeps alpha 255 inside a set with 128.
  EXPECT_FALSE(draws[2].source);
  EXPECT_EQ(draws[3].slide, 2);
  EXPECT_EQ(std::vector<int>({draws[3].alpha, draws[3].red, draws[3].green, draws[3].blue}),
            std::vector<int>({128, 10, 20, 30}));
  EXPECT_EQ(draws[4].alpha, 255);
  EXPECT_TRUE(draws[2].distort) << "distort=1 reaches the mesh";
  EXPECT_FALSE(draws[3].distort);
  EXPECT_FLOAT_EQ(draws[3].fraction, 0.25f) << "a quarter of its timed run";
  EXPECT_FLOAT_EQ(draws[4].fraction, 0.0f) << "no timed run";
  // A render from outside starts at depth 0 again.
  records.clear();
  // Depth has to return to 0 once the outermost render ends, or this set would still be recorded
  // at 1.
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
  // The result is the number of scenes reached, and the second argument limits the depth: -1
  // reaches all four, 1 the root with its part and child, 0 the root alone. The cycle back to the
  // root adds nothing to the count.
  EXPECT_EQ(root->propagate("fx=color-red", -1), 4);
  EXPECT_STREQ(grandchild->opt("fx", nullptr), "color-red");
  EXPECT_EQ(root->propagate("hide=1", 1), 3);
  EXPECT_EQ(grandchild->opt("hide", nullptr), nullptr);
  EXPECT_EQ(root->propagate("only=1", 0), 1);
}

// The parts are reached before the children: a scene that is both a part and a child's child
// is reached as the part, with its own children within the depth.
TEST_F(scenegraph, propagatereachesthepartsfirst) {
  auto* root = new dxscene();
  auto* shared = new dxscene();
  auto* below = new dxscene();
  auto* child = new dxscene();
  root->parts[0] = shared;
  shared->lst("below", below);
  root->lst("child", child);
  child->lst("shared", shared);
  EXPECT_EQ(root->propagate("hide=1", 2), 4);
  EXPECT_STREQ(below->opt("hide", nullptr), "1");
}

// Keeps the keys it receives.
struct keyed : dxscene {
  // Joins kind and value with a colon, so the colon key itself is kept as "key::".
  int handle(const char* kind, const char* value) override {
    got.push_back(std::string(kind) + ":" + value);
    return 0;
  }
  std::vector<std::string> got;
};

// The host's walker, the scene "qem/donuts".
content* walkerscene() {
  auto* walker = new content(nullptr);
  walker->name("qem/donuts");
  walker->face = contentface::walker;
  return walker;
}

// exec hands each character to the main scene as a key, whether anyone listens or not, and
// records the command string before what the keys do; without a text or a main scene it does
// nothing. exec and ch return 0.
TEST_F(scenegraph, execsendseachcharactertothemainscene) {
  EXPECT_EQ(dossier::ch("n"), 0);
  EXPECT_EQ(dossier::exec(nullptr), 0);
  EXPECT_EQ(dossier::exec("n:r"), 0);  // no main scene: nothing happens
  auto* main = new keyed();
  dxscene::_main(main);
  EXPECT_EQ(dossier::exec("n:r"), 0);
  EXPECT_EQ(main->got, (std::vector<std::string>{"key:n", "key::", "key:r"}));
  auto execs = records.of<execof>();
  ASSERT_EQ(execs.size(), 2u) << "a null text is no command";
  EXPECT_EQ(execs[1].text, "n:r");
  listen(nullptr);
  dossier::exec("x");
  EXPECT_EQ(main->got.back(), "key:x") << "the keys reach it with nobody listening";
  delete main;
  dossier::exec("y");  // no main scene and nobody listening: nothing happens
  listen(&records);
  records.clear();
  dxscene::_main(walkerscene());
  dossier::exec("dw");
  EXPECT_EQ(records.phases(), (std::vector<recordop>{recordop::exec, recordop::walk}));
  EXPECT_EQ(records.of<walkof>().size(), 2u);
}

// The main scene deleted is no main scene any more; any other scene deleted, at a lower or a
// higher address than the main one, leaves it.
TEST_F(scenegraph, themainscenedeletedleavesnomainscene) {
  std::vector<dxscene*> made;
  for (int i = 0; i < 6; ++i) made.push_back(new dxscene());
  dxscene* main = made[3];
  dxscene::_main(main);
  for (dxscene* other : made)
    if (other != main) delete other;
  EXPECT_EQ(dxscene::_main(nullptr), main);
  delete main;
  EXPECT_EQ(dxscene::_main(nullptr), nullptr);
}

// A scene that makes no instance finishes none.
struct failingmaker : dxscene {
  dxscene* create(const char* options) override { return instance(nullptr, options); }
};

TEST_F(scenegraph, aninstancenotmadeisnone) {
  auto* maker = new failingmaker();
  EXPECT_EQ(maker->create("fx=red"), nullptr);
}

TEST_F(scenegraph, panoramaentersthehostsparticlelayersandslidesets) {
  auto* layer = new content(nullptr);
  dvscene::declare("particles/4", layer, 0);
  auto* persons = new content(nullptr);
  dvscene::declare("slides/camera/persons", persons, 0);
  auto* field = new panorama(nullptr);
  auto* part = new counted();
  field->parts[0] = part;
  EXPECT_EQ(field->_load(), 0);
  EXPECT_EQ(part->loads, 1) << "and loads its parts";
  EXPECT_EQ(field->lst("particles/4", nullptr), layer);
  EXPECT_EQ(field->lst("slides/camera/persons", nullptr), persons);
  EXPECT_EQ(field->lst("particles/1", nullptr), nullptr);
  EXPECT_EQ(field->children.size(), 2u);
}

TEST_F(scenegraph, thedevicerecordseachtexturebinding) {
  IDirect3DTexture9* a = host::texture("a");
  EXPECT_EQ(host::texture("a"), a);
  EXPECT_EQ(dxscene::tx("a", nullptr), a);
  // No capture exists yet, so the slot is null. The first capture gets index 0, and _active(-1)
  // reads the active index without changing it.
  EXPECT_EQ(dxscene::_captures(0, nullptr), nullptr);
  EXPECT_EQ(host::capture("capture/camera"), 0);
  EXPECT_STREQ(host::texturename(dxscene::_captures(dxscene::_active(-1), nullptr)),
               "capture/camera");
  host::device()->SetTexture(0, a);
  // Unbinding is recorded as well, as an entry without a texture name.
  host::device()->SetTexture(0, nullptr);
  auto textures = records.of<textureof>();
  ASSERT_EQ(textures.size(), 2u);
  EXPECT_EQ(textures[0].texture, "a");
  EXPECT_FALSE(textures[1].texture);
}

// A texture that the host did not register has no name, whether it stands before, between or
// after the registered ones.
TEST_F(scenegraph, atexturenotregisteredhasnoname) {
  // Only their addresses are asked about: blocks of the heap, made before and after the
  // registered textures, stand for textures the host never made.
  std::vector<std::unique_ptr<char[]>> strays;
  for (int i = 0; i < 4; ++i) strays.push_back(std::make_unique<char[]>(64));
  for (const char* name : {"a", "b", "c"}) ASSERT_NE(host::texture(name), nullptr);
  for (int i = 0; i < 4; ++i) strays.push_back(std::make_unique<char[]>(64));
  for (const auto& stray : strays)
    EXPECT_EQ(host::texturename(reinterpret_cast<const IDirect3DBaseTexture9*>(stray.get())),
              nullptr);
  EXPECT_STREQ(host::texturename(host::texture("b")), "b");
}

// Without a device to paint for (Linux, or Windows without a display) a picture's texture is
// the stand-in of its name, registered once.
TEST_F(scenegraph, apicturestextureisregisteredunderitsnameonce) {
  // Null is the expected result without a device, but the call still registers the name, which is
  // why the lookup below succeeds.
  EXPECT_EQ(host::picturetexture("p", "nowhere.png"), nullptr);
  IDirect3DTexture9* p = dxscene::tx("p", nullptr);
  ASSERT_NE(p, nullptr);
  EXPECT_STREQ(host::texturename(p), "p");
  // A second call with another file keeps the texture already registered, so pointers handed out
  // earlier stay valid.
  EXPECT_EQ(host::picturetexture("p", "other.png"), nullptr);
  EXPECT_EQ(dxscene::tx("p", nullptr), p);
  EXPECT_EQ(host::picturetexture(nullptr, "other.png"), nullptr);
}

// The hall's walker: each walking key moves it one pace, across and away as the table says;
// every step is recorded, other keys and other events move nothing.
TEST_F(scenegraph, thewalkerstepsacrossthefloorandrecordseachstep) {
  auto* walker = walkerscene();
  dxscene::ds("walk:speed", 100);
  const double startx = walker->walkx, starty = walker->walky;
  struct pace {
    const char* key;
    double across, away;
  };
  const pace paces[] = {{"w", 0, 0.1}, {"z", 0, -0.1},   {"a", -0.1, 0},
                        {"d", 0.1, 0}, {"q", -0.1, 0.1}, {"e", 0.1, 0.1}};
  for (const pace& p : paces) {
    walker->walkx = startx;
    walker->walky = starty;
    EXPECT_EQ(walker->handle("key", p.key), 0) << "it takes no event";
    EXPECT_DOUBLE_EQ(walker->walkx, startx + p.across) << p.key;
    EXPECT_DOUBLE_EQ(walker->walky, starty + p.away) << p.key;
  }
  for (const char* still : {"x", "ww", "", "space"}) EXPECT_EQ(walker->handle("key", still), 0);
  // Kinds before and after "key", and none.
  for (const char* kind : {"arrow", "mouse", static_cast<const char*>(nullptr)})
    EXPECT_EQ(walker->handle(kind, "w"), 0);
  EXPECT_EQ(walker->handle("key", nullptr), 0);
  auto steps = records.of<walkof>();
  ASSERT_EQ(steps.size(), std::size(paces)) << "a record for each step and none for the rest";
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].scene, "qem/donuts");
    EXPECT_EQ(steps[i].facing, paces[i].key);
    EXPECT_DOUBLE_EQ(steps[i].x, startx + paces[i].across) << paces[i].key;
    EXPECT_DOUBLE_EQ(steps[i].y, starty + paces[i].away) << paces[i].key;
  }
}

// A pace is "walk:speed" thousandths of a unit while that is above 0, else (and while it is
// unset) 40 thousandths; a pace beyond the floor stops at its edge.
TEST_F(scenegraph, thewalkerspaceisthesharedspeedwhileitisabove0) {
  auto* walker = walkerscene();
  const double startx = walker->walkx;
  walker->handle("key", "d");
  EXPECT_DOUBLE_EQ(walker->walkx, startx + 0.04) << "unset";
  const struct {
    int speed;
    double pace;
  } speeds[] = {{-5, 0.04}, {0, 0.04}, {1, 0.001}, {250, 0.25}};
  for (const auto& s : speeds) {
    walker->walkx = startx;
    dxscene::ds("walk:speed", s.speed);
    walker->handle("key", "d");
    EXPECT_DOUBLE_EQ(walker->walkx, startx + s.pace) << s.speed;
  }
  dxscene::ds("walk:speed", 100000);  // far beyond the floor: it stops at its edge
  walker->handle("key", "w");
  walker->handle("key", "a");
  EXPECT_DOUBLE_EQ(walker->walky, content::floorfar);
  EXPECT_DOUBLE_EQ(walker->walkx, content::floorleft);
  walker->handle("key", "z");
  walker->handle("key", "d");
  EXPECT_DOUBLE_EQ(walker->walky, content::floornear);
  EXPECT_DOUBLE_EQ(walker->walkx, content::floorright);
}

// With nobody listening a step builds no record, so it asks for no label: the walker is
// labelled when it is first asked for its label, after a scene asked before it.
TEST_F(scenegraph, astepwithnobodylisteningbuildsnorecord) {
  auto* walker = new content(nullptr);
  walker->face = contentface::walker;
  listen(nullptr);
  walker->handle("key", "d");
  listen(&records);
  EXPECT_STREQ((new content(nullptr))->label(), "content#1");
  EXPECT_STREQ(walker->label(), "content#2");
}

// Only the walker walks: the host's content of every other face takes a walking key as no
// event.
TEST_F(scenegraph, onlythewalkerwalks) {
  for (contentface face : {contentface::card, contentface::lecture, contentface::text,
                           contentface::slides, contentface::slide, contentface::numbered,
                           contentface::particles, contentface::water, contentface::menu}) {
    auto* other = walkerscene();
    other->face = face;
    const double startx = other->walkx, starty = other->walky;
    EXPECT_EQ(other->handle("key", "e"), 0);
    EXPECT_EQ(std::vector<double>({other->walkx, other->walky}),
              std::vector<double>({startx, starty}))
        << static_cast<int>(face);
  }
  EXPECT_TRUE(records.of<walkof>().empty());
}

}  // namespace
