// The sample dossier's construction and its alias table.
#include <string>
#include <vector>

#include "sample_fixture.h"
#include "support/placement.h"

namespace {

using sampleconstruction = samplefixture;

// The order in which the scene and its text child fire.
std::vector<std::string> firings;

// It logs and returns without scheduling itself again, so one scheduling gives exactly one "text"
// entry.
class firingtext : public dxscene {
 public:
  int operator()() override {
    firings.push_back("text");
    return 0;
  }
};

// Stands in for "text/casus": its instances log their firings.
class firingtextprototype : public dxscene {
 public:
  // Each call makes a new firingtext and hands it on with the options, so what fires is a separate
  // object and not the declared prototype.
  dxscene* create(const char* options) override { return instance(new firingtext(), options); }
};

// The entry is logged before the inherited callback runs, and that callback puts the scene back
// into the simulation for a later time.
class firingsample : public dossiersample {
 public:
  firingsample() : dossiersample(nullptr) {}
  int operator()() override {
    firings.push_back("sample");
    return dossiersample::operator()();
  }
};

TEST_F(sampleconstruction, membersafterconstruction) {
  fullcontent();
  auto* s = new dossiersample(nullptr);
  EXPECT_EQ(s->mode, 'n');
  // The history text and its length are separate members that have to agree; an empty scene starts
  // with "" and 0.
  EXPECT_STREQ(s->history, "");
  EXPECT_EQ(s->historylen, 0);
  EXPECT_EQ(s->metamark, '-');
  EXPECT_EQ(s->lastkey, 'n');
  EXPECT_STREQ(s->walkdir, "x");
  EXPECT_EQ(s->walking, 0);
  EXPECT_EQ(s->current, nullptr);
  // Focus, and lecture below it, stay null even with the full content, where the text child exists
  // and slot 5 holds "lecture/casus". Construction fills the slots but selects nothing.
  EXPECT_EQ(s->focus, nullptr);
  EXPECT_EQ(s->lecture, nullptr);
  EXPECT_EQ(s->walker, nullptr);
  EXPECT_FLOAT_EQ(s->flipperiod, 15.0f);
  EXPECT_EQ(s->nparts, 12);
  EXPECT_EQ(s->duration, 20);
  EXPECT_EQ(s->composed, 1);
  EXPECT_STREQ(s->title, "scene");
  EXPECT_STREQ(s->caption, "sample dossier");
  // The run length is narrowed because EXPECT_FLOAT_EQ compares two floats, within a few units in
  // the last place.
  EXPECT_FLOAT_EQ(static_cast<float>(s->runlength), 20.0f);
  // Switches 0 to 10 are on whether or not their slots are filled: slot 0 has no part, yet its
  // switch is 1. Code that walks the switches must still test the part for null.
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(s->switches[i], 1) << i;
  EXPECT_EQ(s->switches[11], 0);
  EXPECT_STREQ(dossierlabel, "dossier");
}

TEST_F(sampleconstruction, partslots) {
  fullcontent();
  auto* s = new dossiersample(nullptr);
  const placement placements[] = {
      {1, "mesh:knot", {-3.0f, -2.0f, 0.0f}, {5.0f, 5.0f, 5.0f}, {0, 0, 0, 0}},
      {2,  // not the yt mesh
       "shader(fx=blue):mesh:raven",
       {2.5f, -2.0f, -2.0f},
       {0.9f, 0.9f, 0.9f},
       {0.0f, -2.57f, 0.2f, 1.0f}},
      {3, "mesh:nana", {2.0f, -2.0f, 0.0f}, {1.5f, 1.5f, 1.5f}, {0.0f, 1.0f, 0.0f, 1.57f}},
  };
  expectplacements(*s, placements);
  // The distort option does not show in the label, which is plain "mesh:knot", so it needs a check
  // of its own.
  EXPECT_STREQ(s->parts[1]->opt("distort", nullptr), "1");
  // Slots 4 and 5 hold the very scenes that lookup returns, not instances made from them. A change
  // made through the slot is therefore seen by everyone who looks the scene up, unlike the text
  // child, which is created for this scene.
  EXPECT_EQ(s->parts[4], dvscene::lookup("qem/morph"));
  EXPECT_EQ(s->parts[5], dvscene::lookup("lecture/casus"));
  EXPECT_EQ(s->parts[11], nullptr);
  EXPECT_EQ(s->parts[0], nullptr);
}

// The full content is left out on purpose: the knot is then the only declaration, and it can only
// have come from the constructor. The lookup must return the same object that sits in slot 1.
TEST_F(sampleconstruction, theknotisregisteredbeforeanyload) {
  auto* s = new dossiersample(nullptr);
  EXPECT_EQ(dvscene::lookup("dossier/knot"), s->parts[1]);
  ASSERT_EQ(dvscene::declarations().size(), 1u);
  EXPECT_EQ(dvscene::declarations()[0].name, "dossier/knot");
}

TEST_F(sampleconstruction, thetextchildismadeandscheduledatonce) {
  fullcontent();
  // The time is set before construction, so a delay of zero gives a due time of 3.0 for both the
  // text child and the scene.
  host::clock(3.0);
  host::run();
  auto* s = new dossiersample(nullptr);
  dxscene* text = s->lst("text", nullptr);
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text->label(), "text/casus#1");
  EXPECT_NE(text->sc("slides", nullptr), nullptr) << "an instance with its own slides";
  // A start value of -1 is no possible due time here, so the 3.0 below must have been written by
  // pending.
  double due = -1;
  EXPECT_TRUE(s->sim->pending(text, &due));
  EXPECT_EQ(due, 3.0);
  EXPECT_TRUE(s->sim->pending(s, &due));
  EXPECT_EQ(due, 3.0);
}

// The scene is scheduled before its text child, so at the same time it fires first; the alias
// table (with its shared "z") is filled before the knot is declared.
TEST_F(sampleconstruction, thescenefiresbeforeitstextchildandthetablecomesbeforetheknot) {
  // The log is shared by the whole test program and has to be emptied first. The prototype must be
  // declared before the scene is built, because the constructor looks up "text/casus" and makes
  // its child there and then.
  firings.clear();
  dvscene::declare("text/casus", new firingtextprototype(), 0);
  // Cleared after the prototype's own declaration, so that the declare phase expected below can
  // only be the knot's.
  records.clear();
  auto* s = new firingsample();
  EXPECT_EQ(records.phases(), (std::vector<recordop>{recordop::ds, recordop::declare}));
  EXPECT_EQ(writes(), std::vector<std::string>{"z=1"});
  // Both are due at time 0.0, so the order of scheduling decides which goes first. The sample's
  // next firing comes after a random delay and the text does not return, which leaves one entry
  // for each.
  s->sim->run(0.0);
  EXPECT_EQ(firings, (std::vector<std::string>{"sample", "text"}));
}

// Without "text/casus" there is neither a child nor an entry for it in the simulation, and the
// slots for the morph and lecture scenes stay null. The constructor has to carry on past each
// failed lookup.
TEST_F(sampleconstruction, ahostwithoutthecasustextgivesnotextchild) {
  auto* s = new dossiersample(nullptr);
  EXPECT_EQ(s->lst("text", nullptr), nullptr);
  EXPECT_EQ(s->children.size(), 0u);
  EXPECT_EQ(s->parts[4], nullptr);
  EXPECT_EQ(s->parts[5], nullptr);
  EXPECT_EQ(s->sim->size(), 1u) << "only the scene itself waits";
}

TEST_F(sampleconstruction, thereschedulecallbackkeepsthescenefiring) {
  auto* s = new dossiersample(nullptr);
  // With a mean delay of 5.0, about twenty firings fit into 100 s. A callback that failed to
  // reschedule even once would leave nothing pending at the end.
  runto(100.0);
  double due = 0;
  ASSERT_TRUE(s->sim->pending(s, &due));
  EXPECT_GT(due, 100.0);
}

// Every alias the constructor defines, with its last value, in the order first defined.
TEST_F(sampleconstruction, thealiastable) {
  // No content is needed, since the aliases are plain strings: "l:c" gives "lecture/casus"
  // although no such scene is declared here.
  auto* s = new dossiersample(nullptr);
  const struct {
    const char* key;
    const char* value;
  } rows[] = {
      {"e:w", "wall"},
      {"start", "nranblcwz1zna12345kxshvbuwfnf1nvanc"},
      {"b:a", "alternate"},
      {"b:w", "wall"},
      {"b:f", "floor"},
      {"b:l", "frame"},
      {"b:m", "movie"},
      {"b:c", "character"},
      {"b:p", ""},
      {"c:s", "nranf0nblwnxtrnttnc"},
      {"c:x", "nranbclwnf0nvanc"},
      {"c:0", "nranf0nvanc"},
      {"c:r", "nranc"},
      {"c:g", "ncxngx"},
      {"c:1", "nranbclwn3uvnxunc"},
      {"c:2", "nranbcn7bvnxrbunc"},
      {"c:3", "nranx13tni1n213hnbmcnc"},
      {"c:4", "nranx13ni1n413hnbmcnc"},
      {"c:5", "nranf8nx23n8123nc"},
      {"c:6", "nranx3n813hnbmcnc"},
      {"c:7", "nrana12345hnbmhnx5nc"},
      {"c:8", "nranxu32n83n8hnc"},
      {"c:9", "nranxunc"},
      {"d:d", "display"},
      {"d:m", "message"},
      {"l:c", "lecture/casus"},
      {"l:d", "lecture/design"},
      {"l:v", "lecture/qem"},
      {"l:i", "lecture/imm"},
      {"l:m", "lecture/imm"},
      {"l:1", "lecture/convergence"},
      {"l:2", "lecture/standards"},
      {"l:3", "lecture/retrieval"},
      {"l:4", "lecture/eca"},
      {"l:a", "lecture/awc"},
      {"l:e", "lecture/eca"},
      {"l:s", "lecture/step"},
      {"l:t", "lecture/tam"},
      {"s:c", "slides/casus"},
      {"s:d", "slides/design"},
      {"s:i", "slides/imm"},
      {"s:1", "slides/convergence"},
      {"s:2", "slides/standards"},
      {"s:3", "slides/retrieval"},
      {"s:4", "slides/eca"},
      {"s:a", "slides/awc"},
      {"s:s", "slides/step"},
      {"s:t", "slides/tam"},
      {"s:e", "slides/eca"},
      {"t:x", "display:off"},
      {"t:m", "message:off"},
      {"t:h", "text/help"},  // first "help"
      {"t:t", "text/tam"},   // first the option "text", "text/design"
      {"t:a", "text/awc"},
      {"t:3", "text/retrieval"},  // first "text/step"
      {"t:c", "text/casus"},
      {"t:d", "text/design"},
      {"t:v", "text/qem"},
      {"t:i", "text/imm"},
      {"t:1", "text/convergence"},
      {"t:2", "text/standards"},
      {"t:4", "text/eca"},
      {"t:e", "text/eca"},
      {"v:1", "1"},
      {"v:2", "2"},
      {"v:0", "0"},
      {"v:3", "3"},
      {"v:4", "4"},
      {"v:5", "5"},
      {"v:6", "6"},
      {"v:7", "7"},
      {"v:8", "8"},
      {"v:9", "9"},
      {"v:b", "back"},
      {"v:u", "under"},
      {"v:v", "video"},
      {"x:0", "scene:0"},
      {"x:1", "scene:1"},
      {"x:2", "scene:2"},
      {"x:3", "scene:3"},
      {"x:4", "scene:4"},
      {"x:5", "scene:5"},
      {"x:6", "scene:6"},
      {"x:7", "scene:7"},
      {"x:8", "scene:8"},
      {"x:9", "scene:9"},
      {"x:b", "back"},
      {"x:c", "circle"},
      {"x:d", "dolphin"},
      {"x:f", "flag"},
      {"x:g", "game"},
      {"x:k", "knot"},
      {"x:m", "morph"},
      {"x:s", "spectrum"},
      {"x:t", "trio"},
      {"x:r", "running"},
      {"x:u", "under"},
      {"x:v", "video"},
      {"x:w", "water"},
      {"x:x", "x"},
      {"x:z", "text"},
      {"w:e", "water:env:off"},
      {"w:w", "water:off"},
      {"f:0", "f:0"},  // no alias: the key itself
      // Neither the names nor the first values of the table's replaced keys are keys.
      {"help", "help"},
      {"message:off", "message:off"},
      {"text/awc", "text/awc"},
      {"text/design", "text/design"},
  };
  // A key without an alias comes back as itself even though the fallback is null, which is why the
  // last rows expect their own key. A redefined key must give its last value: "t:3" gives
  // "text/retrieval", not "text/step".
  for (const auto& row : rows) EXPECT_STREQ(s->eq(row.key, nullptr), row.value) << row.key;
  // The default of -1 tells a missing "z" from the stored 1.
  EXPECT_EQ(dxscene::ds("z", -1), 1);
  // Options and aliases are separate tables. "text" and "help" are found here as options, while
  // eq("help") finds no alias and merely returns the key.
  EXPECT_STREQ(s->opt("text", nullptr), "text/design");
  EXPECT_STREQ(s->opt("help", nullptr), "help");
  EXPECT_EQ(s->opt("exec", nullptr), nullptr) << "no macro has run";
}

}  // namespace
