// The morph scene: construction, the text scene, keys, the morphing factor, the frame and
// the simulation callback.
#include "dossier/morph.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "support/hostfixture.h"

namespace {

// The pointer to the menu dots is static, so it outlives a scene and would carry from one test
// into the next. The reset before each test makes a non-null value mean that a load in this very
// test found the dots.
class morph : public hostfixture {
 protected:
  void SetUp() override {
    hostfixture::SetUp();
    dossiermorph::menudots = nullptr;  // the last test's host is gone
  }
};

TEST_F(morph, constructionbuildsthefourshapes) {
  // The clock is moved off zero before the constructor runs, so that runstart shows whether the
  // current time was read: a start left at 0.0 would fail against 7.0.
  host::clock(7.0);
  auto* m = new dossiermorph(nullptr);
  EXPECT_EQ(m->nparts, 12);
  EXPECT_EQ(m->duration, 20);
  EXPECT_STREQ(m->title, "qem_morph");
  // EXPECT_EQ on C strings compares addresses, so the caption must point at the title itself; an
  // equal copy elsewhere would fail.
  EXPECT_EQ(m->caption, m->title);
  EXPECT_EQ(m->composed, 1);
  EXPECT_EQ(m->runstart, 7.0);
  EXPECT_EQ(m->runlength, 60.0);
  EXPECT_FALSE(m->sim->pending(m)) << "the constructor does not schedule the scene";

  // One expected shape: slot indexes both parts and switches, and shown is the switch value. An
  // empty turn list means four zeros, which the loop below also compares.
  struct row {
    int slot;
    const char* mesh;
    const char* src;
    float factor;
    float place[3], size[3], turn[4];
    int shown;
  };
  const row rows[] = {
      {0, "plane", "align-color", 2.0f, {0, 0, 2}, {1, 1, 1}, {}, 1},
      {1, "sphere", "basic", 1.0f, {-1.5, 0, 0}, {.3, .3, .3}, {}, 1},
      {2, "acube", "morph-color", 1.5f, {0, 0, 2}, {1, 1, 1}, {1, 0, 0, 1.57}, 0},
      {3, "sphere", "color-red", 1.0f, {1.5, 0, 0}, {.3, .3, .3}, {}, 1},
  };
  for (const row& r : rows) {
    dxscene* part = m->parts[r.slot];
    ASSERT_NE(part, nullptr) << r.slot;
    // The label is the shader's source followed by its mesh, so slot 0 must read
    // "shader(src=align-color):mesh:plane".
    EXPECT_EQ(std::string(part->label()), std::string("shader(src=") + r.src + "):mesh:" + r.mesh)
        << r.slot;
    EXPECT_STREQ(part->opt("src", nullptr), r.src) << r.slot;
    EXPECT_FLOAT_EQ(part->factor, r.factor) << r.slot;
    for (int i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(part->place[i], r.place[i]) << r.slot << " " << i;
      EXPECT_FLOAT_EQ(part->size[i], r.size[i]) << r.slot << " " << i;
    }
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(part->turn[i], r.turn[i]) << r.slot << " " << i;
    EXPECT_EQ(m->switches[r.slot], r.shown) << r.slot;
  }
  // Both shaders wrap a mesh of the same name as their first part, so labels cannot tell a shared
  // mesh from two separate ones; only the pointers can.
  EXPECT_NE(m->parts[1]->parts[0], m->parts[3]->parts[0]) << "each sphere has its own mesh";
  EXPECT_EQ(m->focus, nullptr);
  for (int i = 4; i < 12; ++i) EXPECT_EQ(m->parts[i], nullptr) << i;
  for (int i = 4; i < 12; ++i) EXPECT_EQ(m->switches[i], 0) << i;

  // All twelve pointers are saved, the empty slots too, so the comparison after the restore
  // catches a replaced shape as well as a slot that was newly filled.
  dxscene* before[12];
  std::copy(std::begin(m->parts), std::end(m->parts), before);
  EXPECT_EQ(m->_restore(), 0);
  EXPECT_TRUE(std::equal(std::begin(before), std::end(before), m->parts)) << "rebuilds nothing";
}

TEST_F(morph, anamedtextscenerunsbesideit) {
  // The named text scene exists only with the full content; on an empty host the same option
  // leaves focus null.
  fullcontent();
  runto(4.0);
  auto* m = new dossiermorph("text=text/casus");
  ASSERT_NE(m->focus, nullptr);
  EXPECT_STREQ(m->focus->label(), "text/casus#1");
  EXPECT_EQ(m->parts[5], m->focus);
  // Slot 5 is filled while its switch stays 0, so a part in a slot is not thereby switched on.
  EXPECT_EQ(m->switches[5], 0);
  double due = -1;
  EXPECT_TRUE(m->sim->pending(m->focus, &due));
  EXPECT_EQ(due, 4.0) << "scheduled with delay 0.0";
}

// The text scene is picked from the option while the scene is being built. If create stored the
// options only after building, opt would still return "text/imm" but focus would be null.
TEST_F(morph, createdinstancestaketheiroptionsbeforebuilding) {
  fullcontent();
  auto* prototype = new dossiermorph(nullptr);
  dxscene* made = prototype->create("text=text/imm");
  ASSERT_NE(made, nullptr);
  EXPECT_STREQ(made->opt("text", nullptr), "text/imm");
  ASSERT_NE(made->focus, nullptr);
  EXPECT_STREQ(made->focus->label(), "text/imm#1");
  ASSERT_NE(made->parts[2], nullptr);
  EXPECT_STREQ(made->parts[2]->label(), "shader(src=morph-color):mesh:acube");
}

TEST_F(morph, atextscenethehostdoesnothaveisskipped) {
  fullcontent();
  auto* m = new dossiermorph("text=text/nowhere");
  EXPECT_EQ(m->focus, nullptr);
  EXPECT_EQ(m->parts[5], nullptr);
  // Zero covers two things: the unknown text scene was not scheduled, and neither was the morph
  // scene, which its constructor leaves out of the simulation.
  EXPECT_EQ(m->sim->size(), 0u);
}

TEST_F(morph, controlkeystoggletheshapes) {
  // The three switches are the state expected after the row's event. Construction leaves them at
  // 1, 1, 0, so the first row turns the third to 1 and the second row turns it back; reordering
  // rows changes every later expectation.
  struct row {
    const char* kind;
    const char* value;
    int ctrl;
    int switch0, switch1, switch2;
  };
  // Each row follows the one before it on the same scene.
  const row rows[] = {
      {"key", "2", 1, 1, 1, 1},       // the cube shown
      {"key", "2", 1, 1, 1, 0},       // and hidden again
      {"key", "2", 0, 1, 1, 0},       // no control: consumed, nothing changes
      {"key", "a", 1, 0, 1, 0},       // the plane hidden by a,
      {"key", "0", 1, 1, 1, 0},       // shown by 0,
      {"shift", "down", 1, 0, 1, 0},  // hidden by shift/down
      {"key", "1", 1, 0, 0, 0},       // the first sphere
      {"shift", "down", 0, 0, 0, 0},  // no control
  };
  auto* m = new dossiermorph(nullptr);
  // A fallback of 42 marks a consumed event: handle returns it and stores it in result, whereas a
  // pair passed on to the base handler gives 0.
  m->fallback = 42;
  for (const row& r : rows) {
    std::string what = std::string(r.kind) + " " + r.value + " ctrl " + std::to_string(r.ctrl);
    dxscene::_ctrl(r.ctrl);
    // The key line and result are wiped before each row, or the values left by the previous row
    // could satisfy the checks. An argument of "" writes the line, and nullptr only reads it.
    dxscene::_key("");
    m->result = 0;
    EXPECT_EQ(m->handle(r.kind, r.value), 42) << what;
    EXPECT_EQ(m->result, 42) << what;
    EXPECT_EQ(std::string(dxscene::_key(nullptr)), std::string(r.kind) + ": " + r.value) << what;
    EXPECT_EQ(m->switches[0], r.switch0) << what;
    EXPECT_EQ(m->switches[1], r.switch1) << what;
    EXPECT_EQ(m->switches[2], r.switch2) << what;
    EXPECT_EQ(m->switches[3], 1) << what;
  }
}

// The pairs are near misses of the handled ones, such as shift/up beside shift/down, and control
// is held so that only the pair itself can turn them away. The key line and result must keep their
// earlier values.
TEST_F(morph, otherpairsgotothebasehandler) {
  auto* m = new dossiermorph(nullptr);
  dxscene::_ctrl(1);
  dxscene::_key("before");
  m->result = 5;
  for (auto [kind, value] : {std::pair{"key", "3"}, {"shift", "up"}, {"arrow", "down"}})
    EXPECT_EQ(m->handle(kind, value), 0) << kind << " " << value;
  EXPECT_EQ(m->handle(nullptr, nullptr), 0);
  EXPECT_STREQ(dxscene::_key(nullptr), "before");
  EXPECT_EQ(m->result, 5);
  EXPECT_EQ(m->switches[0] + m->switches[1] + m->switches[2] + m->switches[3], 3);
}

// The factor climbs as 2f + 0.4 up to half of the run and then falls as (2 - 2f) + 0.4. Fractions
// 0.25 and 0.75 therefore both give 0.9, and the peak at 0.5 is 1.4.
TEST_F(morph, thecubesfactorswingsoverthetimedrun) {
  const struct {
    double fraction;
    float factor;
  } rows[] = {{0.0, 0.4f},  {0.25, 0.9f}, {0.45, 1.3f}, {0.5, 1.4f},
              {0.55, 1.3f}, {0.75, 0.9f}, {1.0, 0.4f}};
  auto* m = new dossiermorph(nullptr);
  // The run starts at 10.0 and lasts 8.0, so fraction 0.25 is clock 12.0. A start other than zero
  // shows that it is subtracted before dividing.
  m->interval(10.0, 8.0);
  for (const auto& r : rows) {
    host::clock(10.0 + 8.0 * r.fraction);
    m->_render();
    // The cube's switch is still off here, so the factor is updated on each frame whether or not
    // the cube is drawn.
    EXPECT_FLOAT_EQ(m->parts[2]->factor, r.factor) << r.fraction;
  }
}

TEST_F(morph, oneframe) {
  fullcontent();
  auto* m = new dossiermorph(nullptr);
  EXPECT_EQ(m->_load(), 0);
  auto* dots = static_cast<dxscene*>(dvscene::lookup("menu/dots"));
  ASSERT_EQ(dossiermorph::menudots, dots->parts[10]);
  EXPECT_EQ(dossiermorph::menudots->exclude(), 1);
  dxscene::_active(1);
  m->selection = 2;
  m->height = 700.5f;
  // Clearing after the load leaves only this frame's records, which the front, back and count
  // checks below depend on.
  records.clear();
  EXPECT_EQ(m->_render(), 0);
  EXPECT_EQ(dossiermorph::menudots->selection, 1);
  IDirect3DTexture9* capture = dxscene::_captures(1, nullptr);
  ASSERT_NE(capture, nullptr);
  EXPECT_EQ(m->texture, capture);

  ASSERT_FALSE(records.all.empty());
  EXPECT_EQ(opof(records.all.front()), recordop::begin);
  EXPECT_EQ(opof(records.all.back()), recordop::end);
  auto textures = records.of<textureof>();
  ASSERT_EQ(textures.size(), 2u) << "the scene binds the texture, and the base render again";
  for (const auto& t : textures) {
    EXPECT_EQ(t.stage, 0);
    EXPECT_EQ(t.texture, host::texturename(capture));
  }
  std::set<std::string> drawn;
  for (const auto& d : records.of<drawof>()) drawn.insert(d.scene.str());
  EXPECT_TRUE(drawn.count("shader(src=align-color):mesh:plane"));
  EXPECT_FALSE(drawn.count("shader(src=morph-color):mesh:acube")) << "switch 2 is off";
  auto messages = records.of<messageof>();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "(qem) morph [2]");
  EXPECT_EQ(messages[0].x, 100);
  // The caption sits 200 above the bottom: 700.5 - 200.0 is 500.5, and the conversion to an
  // integer drops the fraction.
  EXPECT_EQ(messages[0].y, 500);
  EXPECT_EQ(messages[0].argb, dxscene::argb(255, 255, 120, 120));
}

// The frame, whole and in order, without menu dots: the active capture source's texture, the
// shapes drawn with the cube's factor of this frame, worked out in double precision (at 0.02 s
// of the 60 s run, 0.4f in place of 0.4 gives the next float), and the caption line, whose
// height is in double precision too (5.000001 - 200.0 is -194.999999, which float rounds to
// -195). Without the cube the rest of the frame is the same.
TEST_F(morph, everystepofaframestandsonitsown) {
  // With the run starting at 0.0 and lasting 60 s, the fraction is simply clock / 60, as the
  // expected factor below assumes.
  host::clock(0.0);
  auto* m = new dossiermorph(nullptr);
  ASSERT_EQ(dossiermorph::menudots, nullptr);
  // Two sources hold different textures, so a frame that took the first source instead of the
  // active one would bind "zero".
  dxscene::_captures(0, host::texture("zero"));
  IDirect3DTexture9* capture = dxscene::_captures(2, host::texture("two"));
  dxscene::_active(2);
  dxscene::_ctrl(1);
  m->handle("key", "2");  // the cube shown
  m->height = 5.000001f;
  const std::string cube = "shader(src=morph-color):mesh:acube";
  // One time lies in each half of the run: 0.02 is on the rising side, and 45.0 gives f = 0.75 on
  // the falling side, so a factor of 0.9.
  for (double clock : {0.02, 45.0}) {
    host::clock(clock);
    records.clear();
    m->_render();
    EXPECT_EQ(m->texture, capture) << clock;
    // Neighbouring records of one kind count as a single phase: texture is listed once here
    // although two binds are recorded.
    EXPECT_EQ(records.phases(),
              (std::vector<recordop>{recordop::begin, recordop::texture, recordop::draw,
                                     recordop::message, recordop::end}))
        << clock;
    auto textures = records.of<textureof>();
    EXPECT_EQ(textures.size(), 2u) << "the scene binds the texture, and the base render again";
    for (const auto& t : textures) EXPECT_EQ(t.texture, "two") << clock;
    // The fraction is rounded to float first, the rest is computed in double, and the result is
    // rounded once more. The comparison below is exact, so a change in this order can fail it.
    const double f = static_cast<float>(clock / 60.0);
    const float factor = static_cast<float>(f < 0.5 ? 2.0 * f + 0.4 : (2.0 - 2.0 * f) + 0.4);
    int cubes = 0;
    for (const auto& d : records.of<drawof>()) {
      if (d.scene != cube) continue;
      ++cubes;
      EXPECT_EQ(d.factor, factor) << clock;
    }
    EXPECT_EQ(cubes, 1) << clock;
    auto messages = records.of<messageof>();
    ASSERT_EQ(messages.size(), 1u) << clock;
    // Truncation goes toward zero, so -194.999999 becomes -194, while a sum rounded in float to
    // -195 would give -195.
    EXPECT_EQ(messages[0].y, -194) << clock;
  }
  // This checks the example itself: if both precisions gave the same float at 0.02 s, the factor
  // check above could not tell them apart.
  EXPECT_NE(static_cast<float>(2.0 * static_cast<float>(0.02 / 60.0) + 0.4f),
            static_cast<float>(2.0 * static_cast<float>(0.02 / 60.0) + 0.4));

  // Switch 2 is still on while its slot is now empty, so the frame has to test the part and not
  // only the switch.
  m->parts[2] = nullptr;
  records.clear();
  m->_render();
  EXPECT_EQ(records.phases(),
            (std::vector<recordop>{recordop::begin, recordop::texture, recordop::draw,
                                   recordop::message, recordop::end}));
  auto messages = records.of<messageof>();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "(qem) morph [0]");
}

TEST_F(morph, firingkeepsitscheduledwitharandomselection) {
  auto* m = new dossiermorph(nullptr);
  m->sim->schedule(m, 0.0);
  std::set<int> seen;
  // Delays average 5.0, so each step of 50 s spans about ten firings. Over 60 samples, an even
  // draw from three values would miss one of them with a chance of roughly one in ten billion.
  for (int i = 1; i <= 60; ++i) {
    runto(50.0 * i);
    double due = 0;
    ASSERT_TRUE(m->sim->pending(m, &due)) << i;
    EXPECT_GT(due, 50.0 * i);
    seen.insert(m->selection);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2})) << "the selection is drawn anew from 0 to 2";
  EXPECT_EQ((*m)(), 0);
  EXPECT_TRUE(m->sim->pending(m));
}

TEST_F(morph, anemptyhostdoesnotcrash) {
  auto* m = new dossiermorph("text=text/casus");
  EXPECT_EQ(m->focus, nullptr);
  EXPECT_EQ(m->_render(), 0) << "a frame before any load";
  EXPECT_EQ(m->_load(), 0);
  EXPECT_EQ(dossiermorph::menudots, nullptr);
  EXPECT_EQ(m->_render(), 0);
  EXPECT_EQ(m->texture, nullptr);
  m->parts[2] = nullptr;
  EXPECT_EQ(m->_render(), 0) << "a frame without the cube swings no factor";
  dxscene::_ctrl(1);
  // The key flips the switch even though the slot holds no part, so toggling never has to touch
  // the cube.
  EXPECT_EQ(m->handle("key", "2"), m->fallback);
  EXPECT_EQ(m->switches[2], 1);
}

}  // namespace
