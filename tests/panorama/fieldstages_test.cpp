// The stages of the field tests: the set-up per raised "update", the stage-5 ramp, the
// first-frame set-up of the particle layers, and a host without content.
#include <cmath>

#include "fieldfixture.h"

namespace {

// These tests drive scenes frame by frame and compare what each frame leaves in the record log,
// the options and the layers' display flags. Raising "update" makes the next _render set up the
// selected stage once, while selection 5 runs the ramp on every frame, raised or not. The ramp
// depends on the elapsed part, so the tests move the host clock or override fraction to place it
// exactly. The first frame after _load has a set-up of its own, which the stage tests get out of
// the way by rendering once and clearing the log.
const char* const layers[] = {"particles/1", "particles/2", "particles/3",
                              "particles/4", "particles/5", "particles/6"};

// What a stage set-up sends out, in order: commands, the shared "bgcolor" and
// "walk:speed".
std::vector<std::string> sentout(const recordlog& records) {
  std::vector<std::string> sent;
  // The log's order is kept and everything else is dropped, so comparing with a table row checks
  // both what was sent and in which order, but not other records.
  for (const keptrecord& r : records.all) {
    if (const auto* e = std::get_if<execof<keptext>>(&r)) sent.push_back("exec " + e->text.str());
    if (const auto* c = std::get_if<cmof<keptext>>(&r); c && c->name == "bgcolor")
      sent.push_back("cm bgcolor " + c->value.str());
    if (const auto* d = std::get_if<dsof<keptext>>(&r); d && d->name == "walk:speed")
      sent.push_back("ds walk:speed " + std::to_string(d->value));
  }
  return sent;
}

struct stagecase {
  int selection;
  int update;
  std::vector<std::string> sent;
  // When false, the row expects the values a new scene has: an interval of 20 and composed 1.
  bool startsramp = false;  // a 150-unit interval, and composed 0
};

void PrintTo(const stagecase& c, std::ostream* out) {
  *out << "selection " << c.selection << ", update " << c.update;
}

class fieldstagetable : public hostfixture, public ::testing::WithParamInterface<stagecase> {};

TEST_P(fieldstagetable, araisedupdatesetsupthestagesrowonce) {
  const stagecase& c = GetParam();
  auto* scene = new cameratest(nullptr);
  scene->_load();
  scene->_render();
  // The first frame's own records are dropped here, so the table holds only what the stage set-up
  // and the ramp send.
  records.clear();
  scene->selection = c.selection;
  // A row with update 0 leaves the option unwritten, which tests that changing the selection alone
  // sets up nothing.
  if (c.update) scene->iopt("update", c.update);
  scene->_render();
  // The second frame shows that the set-up happens once: for stage 2 its three records must not
  // appear again, whereas stage 5 repeats the two ramp records.
  scene->_render();
  EXPECT_EQ(sentout(records), c.sent);
  EXPECT_EQ(scene->composed, c.startsramp ? 0 : 1);
  EXPECT_EQ(scene->runlength, c.startsramp ? 150.0 : 20.0);
  EXPECT_EQ(scene->iopt("update", 0), 0);
  if (c.update) {
    // iopt with a default of 0 would also give 0 for an option that is absent, so the text shows
    // that the option was really written back to "0".
    EXPECT_STREQ(scene->opt("update", nullptr), "0");
  }
}

// In stage 5 the ramp, at f = 0 here, writes "bgcolor" and "walk:speed" on every frame.
const std::vector<std::string> ramp0 = {"cm bgcolor (0,0,33)", "ds walk:speed 10"};

INSTANTIATE_TEST_SUITE_P(
    stages, fieldstagetable,
    ::testing::Values(
        stagecase{0, 1, {"exec n:ran:p4:bgmhfw:3c:z", "ds walk:speed 30"}},
        stagecase{1, 1, {"exec n:ran:p3:b0lwc:z", "cm bgcolor (0,0,20)", "ds walk:speed 30"}},
        stagecase{2, 1, {"exec n:ran:b0glwc:p45:z", "cm bgcolor (0,20,20)", "ds walk:speed 50"}},
        stagecase{
            3, 1, {"exec n:ran:brlwc:p1234567:z", "cm bgcolor (30,0,0)", "ds walk:speed 100"}},
        stagecase{4, 1, {"exec n:ran:b0lwc:p123467:z", "ds walk:speed 100"}},
        stagecase{5, 1, {"exec n:ran:bclw:z", ramp0[0], ramp0[1], ramp0[0], ramp0[1]}, true},
        stagecase{6, 1, {"exec n:ran:b0lwc:p1234567:z", "ds walk:speed 50"}},
        stagecase{7, 1, {"exec n:ran:b0lwc:p1234567:z", "ds walk:speed 50"}},
        stagecase{-1, 1, {"exec n:ran:b0lwc:p1234567:z", "ds walk:speed 50"}},
        stagecase{2, -1, {"exec n:ran:b0glwc:p45:z", "cm bgcolor (0,20,20)", "ds walk:speed 50"}},
        stagecase{2, 0, {}},  // a change of selection alone
        stagecase{5, 0, {ramp0[0], ramp0[1], ramp0[0], ramp0[1]}}),
    [](const auto& info) {
      const stagecase& c = info.param;
      return (c.selection < 0 ? "minus" + std::to_string(-c.selection)
                              : std::to_string(c.selection)) +
             (c.update > 0   ? "raised"
              : c.update < 0 ? "raisedbelow0"
                             : "alone");
    });

class fieldramp : public hostfixture {
 protected:
  // A loaded camera field test whose stage 5 began at clock 0, all six layers out of
  // display.
  cameratest* instage5() {
    fullcontent();
    auto* scene = new cameratest(nullptr);
    scene->_load();
    scene->selection = 5;
    scene->iopt("update", 1);
    // This one frame is both the first after loading and the set-up of stage 5, so the ramp starts
    // at the clock's value at this moment.
    scene->_render();
    // Done after the frame, so that a layer found in display later was brought in by the ramp and
    // not left over from loading.
    for (const char* name : layers) scene->lst(name, nullptr)->exclude(1);
    return scene;
  }
  // Renders at the clock t and gives the layers then in display.
  std::vector<std::string> shownat(cameratest* scene, double t) {
    host::clock(t);
    records.clear();
    scene->_render();
    std::vector<std::string> shown;
    for (const char* name : layers)
      if (!scene->lst(name, nullptr)->exclude()) shown.push_back(name);
    return shown;
  }
};

TEST_F(fieldramp, stage5startsa150unitrampanduncomposes) {
  // A start other than 0 shows that the elapsed part counts from the set-up: (105 - 30) / 150 =
  // 0.5.
  host::clock(30.0);
  cameratest* scene = instage5();
  EXPECT_EQ(scene->composed, 0);
  host::clock(105.0);
  EXPECT_FLOAT_EQ(scene->fraction(), 0.5f);
}

TEST_F(fieldramp, theramppaintsthebackgroundsetsthespeedandbringsinthelayers) {
  const struct {
    double f;
    const char* bgcolor;
    int walkspeed;
    std::vector<std::string> shown;
  } steps[] = {
      {0.0, "(0,0,33)", 10, {}},
      // The float nearest 0.1 lies above it: (1.1 - f) * 30 lies just below 30, where single
      // precision, or 1.1 as a float, would give 30.
      {0.1, "(5,0,29)", 30, {"particles/1"}},
      {0.5, "(25,0,18)", 110, {"particles/1", "particles/2", "particles/3", "particles/4"}},
      // The float nearest 0.7 lies below it: f * 50 and f * 200 + 10 lie just below 35 and
      // 150, where single precision would round them up.
      {0.7, "(34,0,12)", 149, {layers, layers + 6}},
      {1.0, "(50,0,3)", 210, {layers, layers + 6}},
  };
  for (const auto& step : steps) {
    cameratest* scene = instage5();
    EXPECT_EQ(shownat(scene, 150.0 * step.f), step.shown) << step.f;
    EXPECT_STREQ(scene->opt("bgcolor", nullptr), step.bgcolor) << step.f;
    EXPECT_STREQ(dxscene::cm("bgcolor", nullptr), step.bgcolor) << step.f;
    EXPECT_EQ(dxscene::ds("walk:speed", -1), step.walkspeed) << step.f;
    host::reset();
    listen(&records);
  }
}

// The elapsed part is a float compared in double precision with its threshold: the float
// nearest 0.1 lies above 0.1 and brings its layer in, the one below it does not; 0.5 is a
// float itself and is not above 0.5.
TEST_F(fieldramp, eachlayercomesinonlyaboveitsthreshold) {
  // The rows go by rising threshold, not by layer number: 4 comes before 3 and 6 before 5. With
  // the three values tried for each, the clock therefore only moves forward through the single
  // ramp.
  const struct {
    const char* layer;
    float nearest;  // the float nearest the threshold
    bool inat;      // whether it brings the layer in
  } thresholds[] = {
      {"particles/1", 0.1f, true}, {"particles/2", 0.2f, true},  {"particles/4", 0.3f, true},
      {"particles/3", 0.4f, true}, {"particles/6", 0.5f, false}, {"particles/5", 0.6f, true},
  };
  cameratest* scene = instage5();
  for (const auto& threshold : thresholds) {
    // The neighbouring floats are the closest values on either side, so a threshold off by even
    // one float step would show.
    const float below = std::nextafter(threshold.nearest, 0.0f);
    const float above = std::nextafter(threshold.nearest, 1.0f);
    for (auto [f, in] :
         {std::pair{below, false}, {threshold.nearest, threshold.inat}, {above, true}}) {
      // Layers brought in by an earlier value are taken out again, so this frame alone decides the
      // outcome.
      for (const char* name : layers) scene->lst(name, nullptr)->exclude(1);
      shownat(scene, 150.0 * f);
      // The clock is set to 150 * f in double precision and the scene works the elapsed part out
      // again; unless exactly f comes back, the frame did not test the intended neighbour.
      ASSERT_EQ(scene->fraction(), f);
      EXPECT_EQ(scene->lst(threshold.layer, nullptr)->exclude(), in ? 0 : 1)
          << threshold.layer << " at " << f;
    }
  }
}

// A host whose elapsed part can reach 5 (this one keeps it within 0 to 1) gets the second form
// of the background from 5 on.
class unclamped : public cameratest {
 public:
  unclamped() : cameratest(nullptr) {}
  float fraction() override {
    ++reads;
    return elapsed;
  }
  float elapsed = 0.0f;
  int reads = 0;  // how many times the scene read its elapsed part
};

// The elapsed part is read once a frame in stage 5 only, a raised "update" or not.
TEST_F(fieldramp, theelapsedpartisreadonceaframeinstage5only) {
  auto* scene = new unclamped();
  scene->_load();
  const struct {
    int selection;
    int update;
    int reads;
  } frames[] = {{0, 0, 0}, {4, 1, 0}, {6, 0, 0}, {5, 1, 1}, {5, 0, 1}, {4, 0, 0}, {-1, 1, 0}};
  for (const auto& frame : frames) {
    scene->selection = frame.selection;
    scene->iopt("update", frame.update);
    scene->reads = 0;
    scene->_render();
    EXPECT_EQ(scene->reads, frame.reads) << frame.selection << " update " << frame.update;
  }
}

TEST_F(fieldramp, fromanelapsedpartof5onthebackgroundtakesitssecondform) {
  // Just below 5 the first form still holds and fractions are cut toward zero: 50f is a little
  // under 250 and gives 249, 33 - 30f is a little above -117 and gives -116. From 5 on, the rows
  // fit red 50 - 50f with the rest 0, so 5 gives -200 and 6 gives -250. The speed keeps its
  // formula, 10 + 200f, throughout.
  const struct {
    float f;
    const char* bgcolor;
    int walkspeed;
  } rows[] = {
      {std::nextafter(5.0f, 0.0f), "(249,0,-116)", 1009},
      {5.0f, "(-200,0,0)", 1010},
      {6.0f, "(-250,0,0)", 1210},
  };
  auto* scene = new unclamped();
  scene->_load();
  // No update is raised, since selecting stage 5 is enough for the ramp to run on each frame.
  scene->selection = 5;
  for (const auto& row : rows) {
    scene->elapsed = row.f;
    scene->_render();
    EXPECT_STREQ(dxscene::cm("bgcolor", nullptr), row.bgcolor) << row.f;
    EXPECT_EQ(dxscene::ds("walk:speed", -1), row.walkspeed) << row.f;
  }
}

template <class scene>
class fieldfirstframe : public hostfixture {};
TYPED_TEST_SUITE(fieldfirstframe, fieldtwins);

TYPED_TEST(fieldfirstframe, thefirstframeaftereachloadtakesoutlayers456) {
  using expected = twinexpected<TypeParam>;
  // The fixture is a template base here, so its members are reachable only through this.
  this->fullcontent();
  auto* scene = new TypeParam(nullptr);
  const struct {
    const char* name;
    int tx;
  } takenout[] = {
      {"particles/5", 10}, {"particles/4", expected::tx4}, {"particles/6", expected::tx6}};
  // The second round shows that loading again brings the first-frame set-up back, not just the
  // first load of a scene's life.
  for (int load = 1; load <= 2; ++load) {
    scene->_load();
    // The first round leaves these layers out of display, so they are put back; otherwise the
    // second round would pass without the frame doing anything.
    for (const auto& layer : takenout) scene->lst(layer.name, nullptr)->exclude(0);
    this->records.clear();
    scene->_render();
    for (const auto& layer : takenout) {
      // Each of the three layers is drawn exactly once on this frame and yet ends it out of
      // display, with its "tx" set.
      EXPECT_EQ(recordsof<drawof>(this->records, layer.name).size(), 1u) << layer.name;
      EXPECT_EQ(scene->lst(layer.name, nullptr)->exclude(), 1) << layer.name;
      EXPECT_EQ(scene->lst(layer.name, nullptr)->iopt("tx", 0), layer.tx) << layer.name;
    }
    for (const char* name : {"particles/1", "particles/2", "particles/3"})
      EXPECT_EQ(scene->lst(name, nullptr)->exclude(), 0) << name;
    // These shared integers must each be written exactly once; counting the records also catches a
    // repeated write of the same value.
    for (const auto& [name, value] : {std::pair{"shift:10", 1}, {"10", 0}, {"total", 9}}) {
      const auto written = recordsof<dsof>(this->records, name);
      ASSERT_EQ(written.size(), 1u) << name;
      EXPECT_EQ(written[0].value, value) << name;
    }
    this->records.clear();
    // A second frame without a load in between must neither draw layer 4 again nor write "total"
    // again.
    scene->_render();
    EXPECT_TRUE(recordsof<drawof>(this->records, "particles/4").empty());
    EXPECT_TRUE(recordsof<dsof>(this->records, "total").empty());
  }
}

TYPED_TEST(fieldfirstframe, thefirstframehidestheslidesagain) {
  this->fullcontent();
  auto* scene = new TypeParam(nullptr);
  scene->_load();
  dxscene* persons = scene->lst(
      std::is_same_v<TypeParam, cameratest> ? "slides/camera/persons" : "slides/panorama/persons",
      nullptr);
  ASSERT_NE(persons, nullptr);
  dxscene* slide = persons->children.valueat(0);
  // Loading has already hidden the slide, so it is shown again here; only the frame can then turn
  // "hide" back to "1".
  slide->opt("hide", "0");
  scene->_render();
  EXPECT_STREQ(slide->opt("hide", nullptr), "1");
}

// Without any host content every stage, the ramp, restore and the events still run.
TYPED_TEST(fieldfirstframe, anemptyhostrunseverystagewithoutcontent) {
  auto* scene = new TypeParam(nullptr);
  EXPECT_EQ(scene->_load(), 0);
  // The range covers the stages 0 to 6 and one selection beyond each end.
  for (int selection = -1; selection <= 7; ++selection) {
    scene->selection = selection;
    scene->iopt("update", 1);
    EXPECT_EQ(scene->_render(), 0);
  }
  scene->selection = 5;
  // With selection 5 set again, the ramp also has to cope with layers that do not exist, at three
  // clock times.
  for (double t : {0.0, 75.0, 150.0}) {
    host::clock(t);
    EXPECT_EQ(scene->_render(), 0);
  }
  EXPECT_EQ(scene->_restore(), 0);
  dxscene::_ctrl(1);
  EXPECT_EQ(scene->handle("amico", "down"), 1);
  // Running without content must succeed but not silently: at least one message has to be in the
  // log.
  EXPECT_FALSE(this->records.template of<messageof>().empty());
}

}  // namespace
