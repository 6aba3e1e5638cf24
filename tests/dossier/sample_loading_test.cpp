// The sample dossier's loading.
#include <string>
#include <vector>

#include "sample_fixture.h"

namespace {

using sampleloading = samplefixture;

// Gives the registered scene itself, not an instance, so a test can compare pointers with what the
// dossier entered. The cast is unchecked: the name must be that of a dxscene.
dxscene* registered(const char* name) {
  return static_cast<dxscene*>(dvscene::lookup(name));
}

// The order matters: the expected children are built from it, with the prefixes lecture/, text/
// and slides/ before each name.
const char* const lecturenames[] = {"imm",          "convergence", "standards", "retrieval",
                                    "environments", "casus",       "design",    "eca",
                                    "awc",          "step",        "tam",       "qem"};

// The full host gives 20 + 12 * 3 + 6 = 62 children. The three entries of a lecture stand
// together, before those of the next, and the scenes come last.
TEST_F(sampleloading, everychildisenteredinorderandhidden) {
  dossiersample* s = loaded();
  std::vector<std::string> expected = {"text",    "circle",   "circle1", "circle2", "circle3",
                                       "circle4", "video",    "under",   "back",    "trio",
                                       "running", "help",     "knot",    "flag",    "morph",
                                       "water",   "spectrum", "x",       "dolphin", "game"};
  for (const char* name : lecturenames) {
    expected.push_back(std::string("lecture/") + name);
    expected.push_back(std::string("text/") + name);
    expected.push_back(std::string("slides/") + name);
  }
  for (const char* key : {"scene:0", "scene:1", "scene:2", "scene:3", "scene:4", "scene:5"})
    expected.push_back(key);
  std::vector<std::string> keys;
  for (size_t i = 0; i < s->children.size(); ++i) {
    keys.push_back(static_cast<const char*>(s->children.at(i).key));
    ASSERT_NE(s->children.valueat(i), nullptr) << keys.back();
    EXPECT_EQ(s->children.valueat(i)->exclude(), 1) << keys.back();
  }
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(s->mode, 'n');
  EXPECT_EQ(s->listed, 1);
  // start is left at 1, so the first _restore runs the start macro; exec is back at 0, so keys
  // typed now are recorded.
  EXPECT_EQ(s->iopt("start", 0), 1);
  EXPECT_EQ(s->iopt("exec", 0), 0);
  EXPECT_EQ(text("last"), "(unset)") << "the reset of loading is replayed, not typed";
}

TEST_F(sampleloading, thechildrenandpartsarethehostsscenes) {
  dossiersample* s = loaded();
  // These children are the registered scenes themselves, so a change made through the dossier
  // reaches the host's scene too.
  const struct {
    const char* key;
    const char* name;
  } same[] = {{"trio", "qem/trio"},          {"running", "anim/trio"},
              {"help", "text/help"},         {"knot", "dossier/knot"},
              {"flag", "qem/flag"},          {"morph", "qem/morph"},
              {"water", "qem/water"},        {"spectrum", "effect/spectrum"},
              {"x", "x/seafloor"},           {"game", "dossier/game"},
              {"under", "lecture/wave"},     {"scene:0", "scene/0"},
              {"scene:1", "scene/1"},        {"scene:2", "scene/2"},
              {"scene:3", "scene/3"},        {"scene:4", "scene/3x"},
              {"lecture/eca", "lecture/eca"}};
  for (const auto& row : same) {
    EXPECT_EQ(s->lst(row.key, nullptr), registered(row.name)) << row.key;
    // Of these scenes only the spectrum is marked; the comparison gives 1 for its key and 0 for
    // the rest.
    EXPECT_EQ(registered(row.name)->marked, std::string(row.key) == "spectrum") << row.key;
  }
  EXPECT_EQ(registered("qem/dolphin")->marked, 0);
  EXPECT_EQ(s->lst("knot", nullptr), s->parts[1]);
  // Each of these slots holds a scene that is also a child, such as qem/water in slot 10 and under
  // the key water.
  const struct {
    int slot;
    const char* name;
  } parts[] = {{6, "qem/trio"},
               {7, "anim/trio"},
               {8, "effect/spectrum"},
               {9, "qem/flag"},
               {10, "qem/water"}};
  for (const auto& row : parts) EXPECT_EQ(s->parts[row.slot], registered(row.name)) << row.slot;
  EXPECT_EQ(s->lst("spectrum", nullptr)->marked, 1);

  // The dots are part 10 of menu/dots, not that scene itself.
  dxscene* dots = registered("menu/dots")->parts[10];
  EXPECT_EQ(dossiersample::menudots, dots);
  EXPECT_EQ(s->lst("dolphin", nullptr), dots) << "the menu dots replace qem/dolphin";

  dxscene* back = s->lst("back", nullptr);
  ASSERT_NE(back, nullptr);
  EXPECT_NE(back, registered("scene/3"));
  // The #1 marks an instance: back is made from scene/3, while scene:3 is scene/3 itself, so the
  // two are separate objects.
  EXPECT_STREQ(back->label(), "scene/3#1");
  EXPECT_STREQ(s->lst("scene:5", nullptr)->label(), "scene/x#1");
}

TEST_F(sampleloading, thevideolecturetextsandslides) {
  // Set before loading, because each text child is due at the time of the load, 4.0 here.
  host::clock(4.0);
  host::run();
  dossiersample* s = loaded();
  dxscene* video = s->lst("video", nullptr);
  ASSERT_NE(video, nullptr);
  // The video is no scene of its own: it is the slides of the text child, and the dossier also
  // keeps it as its option slides.
  EXPECT_EQ(video, s->lst("text", nullptr)->sc("slides", nullptr));
  EXPECT_EQ(video, s->popt("slides", nullptr));
  const struct {
    const char* key;
    const char* tx;
  } options[] = {{"video", "5"}, {"under", "5"}, {"back", "5"}};
  for (const auto& row : options) EXPECT_EQ(option(s->lst(row.key, nullptr), "tx"), row.tx);
  for (const char* name : lecturenames) {
    std::string t = std::string("text/") + name, sl = std::string("slides/") + name;
    dxscene* textchild = s->lst(t.c_str(), nullptr);
    ASSERT_NE(textchild, nullptr) << t;
    // A text is entered as an instance, unlike lecture/eca, so the event found pending below is on
    // the copy and not on the registered scene.
    EXPECT_NE(textchild, registered(t.c_str())) << t << ": a new instance";
    double due = -1;
    EXPECT_TRUE(s->sim->pending(textchild, &due)) << t;
    EXPECT_EQ(due, 4.0) << t;
    dxscene* slides = s->lst(sl.c_str(), nullptr);
    EXPECT_EQ(slides, textchild->sc("slides", nullptr)) << sl;
    EXPECT_EQ(option(slides, "tx"), "a") << sl;
  }
}

TEST_F(sampleloading, thecircles) {
  dossiersample* s = loaded();
  dxscene* circle = s->lst("circle", nullptr);
  ASSERT_NE(circle, nullptr);
  EXPECT_STREQ(circle->label(), "shader(fx=project-color):mesh:sphere");
  const float place[3] = {1.5f, 0.0f, 0.0f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(circle->place[i], place[i]) << i;
    EXPECT_FLOAT_EQ(circle->size[i], 0.3f) << i;
  }
  // circle1 to circle4 differ from one another in fx and share the mesh of circle, so a change to
  // that one sphere reaches all five.
  const struct {
    const char* key;
    const char* fx;
  } rows[] = {{"circle1", "color-blue"},
              {"circle2", "color-red"},
              {"circle3", "color-color"},
              {"circle4", "color-mix"}};
  for (const auto& row : rows) {
    dxscene* c = s->lst(row.key, nullptr);
    ASSERT_NE(c, nullptr) << row.key;
    EXPECT_EQ(option(c, "fx"), row.fx) << row.key;
    EXPECT_EQ(c->parts[0], circle->parts[0]) << row.key << ": one sphere for all";
  }
}

TEST_F(sampleloading, thestartmacrocanbereplacedbyasharedtext) {
  dxscene::cm("dossier(start)", "nxw");
  dossiersample* s = loaded();
  // eq holds the macro's characters, while the option start read with iopt is only the flag that
  // it is due.
  EXPECT_STREQ(s->eq("start", nullptr), "nxw");
}

TEST_F(sampleloading, areducedhostenterswhatithasandskipstherest) {
  // A reduced host: imm has no text, casus has all three, design a text without slides; and
  // of the part slots' scenes only "anim/trio".
  dvscene::declare("anim/trio", new dxscene(), 0);
  dvscene::declare("lecture/imm", new content(nullptr), 0);
  dvscene::declare("lecture/casus", new content(nullptr), 0);
  auto* casus = new content(nullptr);
  // Only text/casus gets slides, so text/design is entered without a slides child.
  casus->giveslides();
  dvscene::declare("text/casus", casus, 0);
  dvscene::declare("text/design", new content(nullptr), 0);
  // Built by hand, since loaded would first declare the full content.
  auto* s = new dossiersample(nullptr);
  s->_load();
  // A missing scene costs only its own entry: imm keeps its lecture without a text, and design its
  // text without a lecture. A slides entry needs a text that has slides.
  const struct {
    const char* key;
    bool entered;
  } rows[] = {{"lecture/imm", true},     {"text/imm", false},   {"slides/imm", false},
              {"lecture/casus", true},   {"text/casus", true},  {"slides/casus", true},
              {"lecture/design", false}, {"text/design", true}, {"slides/design", false},
              {"lecture/eca", false},    {"text/eca", false},   {"slides/eca", false}};
  for (const auto& row : rows)
    EXPECT_EQ(s->lst(row.key, nullptr) != nullptr, row.entered) << row.key;
  EXPECT_EQ(s->parts[7], registered("anim/trio"));
  EXPECT_EQ(s->parts[8], nullptr);
}

// No step hangs on the spectrum: a host without it loads all the rest.
TEST_F(sampleloading, ahostwithoutthespectrumloadsalltherest) {
  auto* casus = new content(nullptr);
  casus->giveslides();
  dvscene::declare("text/casus", casus, 0);
  dvscene::declare("lecture/casus", new content(nullptr), 0);
  dvscene::declare("lecture/wave", new dxscene(), 0);
  dvscene::declare("scene/3", new dxscene(), 0);
  dvscene::declare("qem/water", new dxscene(), 0);
  dvscene::declare("qem/flag", new dxscene(), 0);
  dvscene::declare("scene/x", new layoutstandin(), 0);
  auto* dots = new dxscene();
  dots->parts[10] = new dxscene();
  dvscene::declare("menu/dots", dots, 0);
  auto* s = new dossiersample(nullptr);
  s->_load();
  EXPECT_EQ(s->parts[8], nullptr);
  EXPECT_EQ(s->parts[9], registered("qem/flag"));
  EXPECT_EQ(s->parts[10], registered("qem/water"));
  std::vector<std::string> keys;
  for (size_t i = 0; i < s->children.size(); ++i)
    keys.push_back(static_cast<const char*>(s->children.at(i).key));
  // dolphin stands last here but before game in the full load: with no qem/dolphin to hold a
  // place, the key is entered only when the menu dots come in. back and scene:3 both come from
  // scene/3.
  EXPECT_EQ(keys, (std::vector<std::string>{"text", "circle", "circle1", "circle2", "circle3",
                                            "circle4", "video", "under", "back", "knot", "flag",
                                            "water", "lecture/casus", "text/casus", "slides/casus",
                                            "scene:3", "scene:5", "dolphin"}));
  EXPECT_EQ(shown(s), std::vector<std::string>{});
  dxscene* circle = s->lst("circle", nullptr);
  EXPECT_EQ(circle->place[0], 1.5f);
  EXPECT_EQ(circle->size[0], 0.3f);
  dxscene* video = s->lst("video", nullptr);
  EXPECT_EQ(video, s->lst("text", nullptr)->sc("slides", nullptr));
  EXPECT_EQ(s->popt("slides", nullptr), video);
  for (const char* key : {"video", "under", "back"})
    EXPECT_EQ(option(s->lst(key, nullptr), "tx"), "5") << key;
  EXPECT_TRUE(s->sim->pending(s->lst("text/casus", nullptr)));
  EXPECT_EQ(option(s->lst("slides/casus", nullptr), "tx"), "a");
  EXPECT_EQ(s->lst("scene:3", nullptr), registered("scene/3"));
  EXPECT_EQ(s->listed, 1);
  EXPECT_EQ(dossiersample::menudots, dots->parts[10]);
  EXPECT_EQ(s->lst("dolphin", nullptr), dots->parts[10]);
}

// The circles and the knot need no declared scene; the knot is there from construction, as
// parts[1].
TEST_F(sampleloading, anemptyhostloadsonlythecirclesandtheknot) {
  auto* s = new dossiersample(nullptr);
  EXPECT_EQ(s->_load(), 0);
  EXPECT_EQ(shown(s), std::vector<std::string>{});
  std::vector<std::string> keys;
  for (size_t i = 0; i < s->children.size(); ++i)
    keys.push_back(static_cast<const char*>(s->children.at(i).key));
  EXPECT_EQ(keys, (std::vector<std::string>{"circle", "circle1", "circle2", "circle3", "circle4",
                                            "knot"}));
  EXPECT_EQ(dossiersample::menudots, nullptr);
  // Slots 6 to 10 are filled from declared scenes, so here they stay null.
  for (int i = 6; i <= 10; ++i) EXPECT_EQ(s->parts[i], nullptr) << i;
  // With nothing declared, the start macro is still due at the first _restore.
  EXPECT_EQ(s->iopt("start", 0), 1);
}

}  // namespace
