// The field tests' construction, loading, restore and event handling.
#include <cstring>

#include "fieldfixture.h"
#include "player/script/catalog.h"

namespace {

// Typed tests run once for each scene class in fieldtwins and read what differs between the
// classes from twinexpected; the slide sets differ in names and numbers, so they come as slidecase
// values instead. A test builds a scene, writes its options or display flags, calls _load, and
// reads back options, shared integers and the record log. Options must be written before _load,
// which turns them into the kept texts and the speeds. Restore and event handling are then tested
// on the same kind of scene.
template <class scene>
class fieldscene : public hostfixture {};
TYPED_TEST_SUITE(fieldscene, fieldtwins);

// The option string given to the constructor must leave no trace: "type" reads back as null, and
// the part count and duration are the same for every twin.
TYPED_TEST(fieldscene, constructionignoresitsoptionsandfirstwakesat20) {
  auto* scene = new TypeParam("type=1");
  EXPECT_EQ(scene->opt("type", nullptr), nullptr);
  EXPECT_EQ(scene->nparts, 12);
  EXPECT_EQ(scene->duration, 20);
  EXPECT_STREQ(scene->title, "dossier");
  EXPECT_EQ(scene->caption, scene->title);
  EXPECT_EQ(scene->composed, 1);
  EXPECT_DOUBLE_EQ(scene->runlength, 20.0);
  double due = 0.0;
  // pending both tells whether a wake is queued for this scene and writes its time, so the
  // assertion has to pass before due means anything.
  ASSERT_TRUE(dvscene::hostsimulation().pending(scene, &due));
  EXPECT_DOUBLE_EQ(due, 20.0);
}

TYPED_TEST(fieldscene, loadingreadsthetextswithoutquotesunderbothnames) {
  using expected = twinexpected<TypeParam>;
  auto* scene = new TypeParam(nullptr);
  scene->opt("text:head", "\"our own head\"");
  scene->opt("text:scroll:2", "a plain line");
  scene->_load();
  const struct {
    const char* name;
    const char* expected;
  } texts[] = {
      {"text:head", "our own head"},
      {"text:scroll:1", expected::line1},
      {"text:scroll:2", "a plain line"},
  };
  for (const auto& text : texts) {
    // Each text is expected twice after loading, under its own name and under that name with ":x"
    // added, such as "text:head:x".
    const std::string kept = std::string(text.name) + ":x";
    EXPECT_STREQ(scene->opt(text.name, nullptr), text.expected) << text.name;
    EXPECT_STREQ(scene->opt(kept.c_str(), nullptr), text.expected) << kept;
  }
}

TYPED_TEST(fieldscene, loadingwithoutoptionsgivesthedefaultsandnospeed) {
  using expected = twinexpected<TypeParam>;
  auto* scene = new TypeParam(nullptr);
  scene->_load();
  for (auto [name, text] : {std::pair{"text:head", expected::head},
                            {"text:scroll:1", expected::line1},
                            {"text:scroll:2", expected::line2}}) {
    const std::string kept = std::string(name) + ":x";
    EXPECT_STREQ(scene->opt(name, nullptr), text) << name;
    EXPECT_STREQ(scene->opt(kept.c_str(), nullptr), text) << kept;
  }
  EXPECT_EQ(scene->field.speed1, 0);
  EXPECT_EQ(scene->field.speed2, 0);
}

TYPED_TEST(fieldscene, loadingtakesthespeedsfromtheoptions) {
  auto* scene = new TypeParam(nullptr);
  // The two speeds differ in size and sign, so swapping them or dropping the minus would fail.
  scene->iopt("speed:1", 3);
  scene->iopt("speed:2", -4);
  scene->_load();
  EXPECT_EQ(scene->field.speed1, 3);
  EXPECT_EQ(scene->field.speed2, -4);
}

// Every slide of the set hidden with "hide=1".
bool slideshidden(dxscene* set) {
  // An empty set counts as not hidden; otherwise a set that got no slides would pass the check
  // without testing anything.
  if (set->children.size() == 0) return false;
  for (size_t i = 0; i < set->children.size(); ++i) {
    const char* hide = set->children.valueat(i)->opt("hide", nullptr);
    if (!hide || std::strcmp(hide, "1") != 0) return false;
  }
  return true;
}

// A set that _load must prepare, with the number it must leave both in the set's own "ds" option
// and in the shared integer "movie:N".
struct preparedset {
  const char* name;
  int movie;
};

struct slidecase {
  const char* label;
  // A plain function pointer, so the table's lambdas must capture nothing. Each test gets its own
  // scene, made after the fixture is set up rather than when the table is built.
  panorama* (*make)();
  std::vector<preparedset> prepared;
  std::vector<const char*> untouched;  // sets the base entered that keep their state
  std::vector<const char*> nomovie;    // shared integers that stay unset
};

// GoogleTest finds this by the argument's namespace and prints the label in place of the raw bytes
// of the struct.
void PrintTo(const slidecase& c, std::ostream* out) {
  *out << c.label;
}

class fieldslides : public hostfixture, public ::testing::WithParamInterface<slidecase> {};

TEST_P(fieldslides, loadingpreparesthetwinssetswiththeirmovienumbers) {
  fullcontent();
  const slidecase& c = GetParam();
  panorama* scene = c.make();
  // Every set, prepared or not, is taken out of display before loading. Afterwards 0 can only mean
  // that _load put the set back, and 1 that it left the set alone.
  for (const char* name : c.untouched) scene->scr(name, nullptr)->exclude(1);
  for (const preparedset& set : c.prepared) scene->scr(set.name, nullptr)->exclude(1);
  scene->_load();
  for (const preparedset& set : c.prepared) {
    dxscene* slides = scene->lst(set.name, nullptr);
    ASSERT_NE(slides, nullptr) << set.name;
    EXPECT_TRUE(slideshidden(slides)) << set.name;
    EXPECT_EQ(slides->exclude(), 0) << set.name;
    EXPECT_EQ(slides->iopt("ds", 0), set.movie) << set.name;
    // The number is also shared under a name built from itself: 7 must be found under "movie:7".
    // The default of -1 matches no number in the table, so a missing entry fails.
    EXPECT_EQ(dxscene::ds(dxscene::fm("movie:%d", set.movie), -1), set.movie) << set.name;
  }
  for (const char* name : c.untouched) {
    dxscene* slides = scene->lst(name, nullptr);
    ASSERT_NE(slides, nullptr) << name;
    EXPECT_FALSE(slideshidden(slides)) << name;
    EXPECT_EQ(slides->exclude(), 1) << name;
  }
  // The log is searched instead of the shared value, so even a write that was later undone would
  // be noticed.
  for (const char* name : c.nomovie) EXPECT_TRUE(recordsof<dsof>(records, name).empty());
}

INSTANTIATE_TEST_SUITE_P(
    twins, fieldslides,
    ::testing::Values(
        slidecase{"panorama",
                  []() -> panorama* { return new panoramatest(nullptr); },
                  {{"slides/panorama/persons", 7},
                   {"slides/panorama/things", 2},
                   {"slides/panorama/places", 9}},
                  {"slides/panorama/media", "slides/camera/persons", "alt/camera/persons"},
                  {}},
        slidecase{"camera",
                  []() -> panorama* { return new cameratest(nullptr); },
                  {{"slides/camera/persons", 7}},
                  {"slides/camera/media", "alt/camera/persons", "slides/panorama/things"},
                  {"movie:2", "movie:9"}}),
    [](const auto& info) { return std::string(info.param.label); });

class fieldsets : public hostfixture {};

TEST_F(fieldsets, amissingslidesetisskippedandthenextstillprepared) {
  std::string error;
  // The catalog declares persons and places but not things, so lst gives null for that set while
  // places must still receive its number 9.
  ASSERT_TRUE(declarecatalog("slides slides/panorama/persons\nslides slides/panorama/places\n", ".",
                             error));
  auto* scene = new panoramatest(nullptr);
  scene->_load();
  EXPECT_EQ(scene->lst("slides/panorama/things", nullptr), nullptr);
  dxscene* places = scene->lst("slides/panorama/places", nullptr);
  ASSERT_NE(places, nullptr);
  EXPECT_TRUE(slideshidden(places));
  EXPECT_EQ(places->iopt("ds", 0), 9);
  EXPECT_EQ(dxscene::ds("movie:9", -1), 9);
  EXPECT_TRUE(recordsof<dsof>(records, "movie:2").empty());
}

TEST_F(fieldsets, restoreputsthetwinssetsbackintodisplayonly) {
  fullcontent();
  auto* scene = new cameratest(nullptr);
  scene->_load();
  // Both sets go out of display after loading, so restore alone can explain persons coming back
  // while media stays out.
  for (const char* name : {"slides/camera/persons", "slides/camera/media"})
    scene->lst(name, nullptr)->exclude(1);
  EXPECT_EQ(scene->_restore(), 0);
  EXPECT_EQ(scene->lst("slides/camera/persons", nullptr)->exclude(), 0);
  EXPECT_EQ(scene->lst("slides/camera/media", nullptr)->exclude(), 1);
}

TYPED_TEST(fieldscene, handletakestheamicopairsandpassestherestonwithoutakeyline) {
  auto* scene = new TypeParam(nullptr);
  // The rows run in order on one scene and build on each other: the second "down" with Control
  // flips switch 0 to 1 and the third row flips it back to 0. In each "down" row the result equals
  // the switch's value after the call.
  const struct {
    int ctrl;
    const char* kind;
    const char* value;
    int result;
    int switch0;
  } steps[] = {
      {0, "amico", "down", 0, 0},  // without Control: taken, nothing changes
      {1, "amico", "down", 1, 1},  // with Control: the switch flips
      {1, "amico", "down", 0, 0}, {0, "amico", "a", 1, 0},  // taken, nothing else
      {1, "amico", "a", 1, 0},    {0, "key", "a", 0, 0},    // the dossier's own handling
      {1, "key", "a", 0, 0},
  };
  for (const auto& step : steps) {
    // The Control state is shared by all scenes, not passed to handle, so it has to be set before
    // each event.
    dxscene::_ctrl(step.ctrl);
    EXPECT_EQ(scene->handle(step.kind, step.value), step.result) << step.kind << step.value;
    EXPECT_EQ(scene->switches[0], step.switch0) << step.kind << step.value;
  }
  // Checked once after all the rows, this shows that neither the "amico" pairs nor the "key"
  // events left a key line behind.
  EXPECT_STREQ(dxscene::_key(nullptr), "");
}

}  // namespace
