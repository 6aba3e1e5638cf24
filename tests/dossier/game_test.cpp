// The game scene: what it changes of the trial scene.
#include "dossier/game.h"

#include <string>

#include "common/trial.h"
#include "support/hostfixture.h"
#include "trialplacements.h"

namespace {

// A stand-in for the host's "qem/donuts": answers every event with 77 and keeps the last.
class donuts : public dxscene {
 public:
  int handle(const char* kind, const char* value) override {
    seen = std::string(kind) + " " + value;
    return 77;
  }
  std::string seen;
};

class game : public hostfixture {
 protected:
  // The flip timers and the menudots are static members, so they outlive the scene and the test
  // that set them. Both classes are cleared, since some tests use the two side by side.
  void SetUp() override {
    hostfixture::SetUp();
    dossiergame::menudots = nullptr;
    dossiergame::flipstarted = false;
    dossiertry::menudots = nullptr;
    dossiertry::flipstarted = false;
  }
  dossiergame* made() { return new dossiergame(nullptr); }
  // Declares the stand-in donuts before anything else, so that lookups find it.
  donuts* withdonuts() {
    auto* d = new donuts();
    dvscene::declare("qem/donuts", d, 0);
    return d;
  }
};

TEST_F(game, constructionprimesthesceneandswitcheseverypartson) {
  fullcontent();
  dossiergame* g = made();
  EXPECT_FLOAT_EQ(g->flipperiod, 15.0f);
  EXPECT_EQ(g->primed, 1);
  EXPECT_EQ(g->nparts, 12);
  EXPECT_EQ(g->duration, 20);
  EXPECT_EQ(g->composed, 1);
  EXPECT_STREQ(g->title, "dossier");
  EXPECT_EQ(g->caption, g->title);
  const int on[12] = {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(g->switches[i], on[i]) << i;
  expectplacements(*g, trialplacements);
  EXPECT_STREQ(g->parts[4]->label(), "qem/morph#1");
  EXPECT_STREQ(g->parts[5]->label(), "text/casus#1");
  // The trio is the declared scene itself, while parts 4 and 5 are instances, as the #1 in their
  // labels tells.
  EXPECT_EQ(g->parts[7], dvscene::lookup("qem/trio"));
  ASSERT_NE(g->redirect, nullptr);
  EXPECT_EQ(g->redirect, dvscene::lookup("qem/donuts"));
  // Starts at a value that is not expected, so that the 0.0 below can only come from pending.
  double due = -1;
  EXPECT_TRUE(g->sim->pending(g, &due));
  EXPECT_EQ(due, 0.0);
}

TEST_F(game, thereschedulecallbackkeepsthescenefiring) {
  dossiergame* g = made();
  runto(200.0);
  double due = 0;
  ASSERT_TRUE(g->sim->pending(g, &due));
  // An event due after 200 means that the callback put itself back each time it fired; one that
  // fired only once would leave nothing pending here.
  EXPECT_GT(due, 200.0);
}

TEST_F(game, witharedirecteveryeventgoestoitandnothingelsehappens) {
  // The donuts must be declared before the game is made, because the constructor is what looks up
  // the redirect.
  donuts* d = withdonuts();
  dossiergame* g = made();
  ASSERT_EQ(g->redirect, d);
  g->result = 5;
  // With Control held, the "a" below would switch the morph and the text if the game handled it
  // itself.
  dxscene::_ctrl(1);
  for (auto [kind, value] :
       {std::pair{"key", "5"}, {"key", "a"}, {"shift", "down"}, {"arrow", "up"}}) {
    // A marker for the last key text: the game's own handling would replace it, with "key: 5" for
    // the first event.
    dxscene::_key("before");
    EXPECT_EQ(g->handle(kind, value), 77) << kind << " " << value;
    EXPECT_EQ(d->seen, std::string(kind) + " " + value);
    EXPECT_STREQ(dxscene::_key(nullptr), "before") << kind << " " << value;
  }
  // Still the 5 set above: the 77 goes back to the caller but is not stored in the game's result.
  EXPECT_EQ(g->result, 5);
  EXPECT_EQ(g->selection, 0);
  EXPECT_FLOAT_EQ(g->flipperiod, 15.0f);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(g->switches[i], 1) << i;
}

TEST_F(game, withoutaredirectadigitsetstheselection) {
  dossiergame* g = made();
  ASSERT_EQ(g->redirect, nullptr);
  // Without a redirect the fallback is both returned and stored in result; 42 cannot be mistaken
  // for the digit 5.
  g->fallback = 42;
  EXPECT_EQ(g->handle("key", "5"), 42);
  EXPECT_EQ(g->selection, 5);
  EXPECT_EQ(g->result, 42);
  EXPECT_STREQ(dxscene::_key(nullptr), "key: 5");
}

TEST_F(game, controlaalternatesthemorphandthetextstartingfrombothon) {
  struct row {
    int switch4, switch5;
    float flipperiod;
  };
  // Three presses on one scene. The first turns only the morph off, the second swaps the two, and
  // the third gives the first state again, so the state with both on does not come back. The flip
  // period changes along with them, 12 when the text is on and 7 when the morph is.
  const row rows[] = {{0, 1, 12.0f}, {1, 0, 7.0f}, {0, 1, 12.0f}};
  dossiergame* g = made();
  dxscene::_ctrl(1);
  for (const row& r : rows) {
    EXPECT_EQ(g->handle("key", "a"), g->fallback);
    EXPECT_EQ(g->switches[4], r.switch4);
    EXPECT_EQ(g->switches[5], r.switch5);
    EXPECT_FLOAT_EQ(g->flipperiod, r.flipperiod);
  }
}

TEST_F(game, loadingrecordsthegamesownmenudots) {
  fullcontent();
  dossiergame* g = made();
  EXPECT_EQ(g->_load(), 0);
  EXPECT_EQ(dossiergame::menudots, static_cast<dxscene*>(dvscene::lookup("menu/dots"))->parts[10]);
  // The two classes have a static of the same name each; loading the game must leave the trial's
  // alone.
  EXPECT_EQ(dossiertry::menudots, nullptr);
}

TEST_F(game, thecaptionlineandthetitleonlywhentheoptionsaskforthem) {
  struct row {
    int message, info;
  };
  const row rows[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  fullcontent();
  for (const row& r : rows) {
    std::string what = "message " + std::to_string(r.message) + " info " + std::to_string(r.info);
    dossiergame* g = made();
    g->selection = 3;
    // An option of 0 is left unset rather than set to 0, so the first row also covers the
    // defaults.
    if (r.message) g->iopt("message", r.message);
    if (r.info) g->iopt("info", r.info);
    // From here on the records are those of one render, which the exact counts below need.
    records.clear();
    EXPECT_EQ(g->_render(), 0) << what;
    auto draws = records.of<drawof>();
    ASSERT_GE(draws.size(), 2u) << what;
    EXPECT_EQ(draws[1].scene, "shader(fx=red):mesh:knot") << what;
    EXPECT_EQ(records.of<textureof>().size(), 1u) << what;
    EXPECT_EQ(records.of<beginof>().size(), 1u) << what;
    EXPECT_EQ(records.of<endof>().size(), 1u) << what;
    auto messages = records.of<messageof>();
    ASSERT_EQ(messages.size(), r.message ? 1u : 0u) << what;
    if (r.message) {
      // The number in brackets is the selection set above.
      EXPECT_EQ(messages[0].text, "game [3]");
      EXPECT_EQ(messages[0].x, 100);
      EXPECT_EQ(messages[0].y, 568);
      EXPECT_EQ(messages[0].argb, dxscene::argb(255, 255, 120, 120));
    }
    auto displays = records.of<displayof>();
    ASSERT_EQ(displays.size(), r.info ? 1u : 0u) << what;
    if (r.info) {
      EXPECT_EQ(displays[0].text, "dossier");
    }
  }
}

TEST_F(game, thegameandthetrialflipontheirowntimers) {
  dossiergame* g = made();
  dossiertry* t = new dossiertry(nullptr);
  auto* main = new dxscene();
  // A flip is seen from outside as the option "flip" of the main scene, set to the selection of
  // the scene that flipped, here 2 for both.
  dxscene::_main(main);
  g->selection = 2;
  t->selection = 2;
  host::clock(0.0);
  t->_restore();  // starts the trial's timer only
  host::clock(10.0);
  g->_restore();  // starts the game's timer only
  EXPECT_TRUE(dossiergame::flipstarted);
  EXPECT_FLOAT_EQ(dossiergame::lastflip, 10.0f);
  EXPECT_FLOAT_EQ(dossiertry::lastflip, 0.0f);
  // 5.5 s after the game's start and 15.5 s after the trial's: with a period of 15 only the trial
  // is due. Its flip moves its own lastflip to 15.5.
  host::clock(15.5);
  g->_restore();
  EXPECT_EQ(main->iopt("flip", 0), 0) << "the game's timer started at 10";
  t->_restore();
  EXPECT_EQ(main->iopt("flip", 0), 2) << "the trial's timer started at 0";
  EXPECT_FLOAT_EQ(dossiertry::lastflip, 15.5f);
  EXPECT_FLOAT_EQ(dossiergame::lastflip, 10.0f);
  // Clears the trial's flip, so that the next 2 can only come from the game.
  main->opt("flip", "0");
  // Now the trial is 10 s past its flip and the game 15.5 s past its start, so the roles are
  // reversed.
  host::clock(25.5);
  t->_restore();
  EXPECT_EQ(main->iopt("flip", 0), 0);
  g->_restore();
  EXPECT_EQ(main->iopt("flip", 0), 2);
  EXPECT_FLOAT_EQ(dossiergame::lastflip, 25.5f);
  EXPECT_FLOAT_EQ(dossiertry::lastflip, 15.5f);
}

// No content is declared, so the lookups give null. The calls that follow go through loading,
// rendering with both texts on, the Control a switch of the two absent parts, and the flip check;
// each must pass over the nulls and return as usual.
TEST_F(game, anemptyhostskipseverymissingsubscene) {
  dossiergame* g = made();
  EXPECT_EQ(g->redirect, nullptr);
  EXPECT_EQ(g->parts[4], nullptr);
  EXPECT_EQ(g->parts[5], nullptr);
  EXPECT_EQ(g->parts[7], nullptr);
  EXPECT_EQ(g->_load(), 0);
  EXPECT_EQ(dossiergame::menudots, nullptr);
  g->iopt("message", 1);
  g->iopt("info", 1);
  EXPECT_EQ(g->_render(), 0);
  dxscene::_ctrl(1);
  EXPECT_EQ(g->handle("key", "a"), g->fallback);
  g->selection = 2;
  EXPECT_EQ(g->_restore(), 0);
}

}  // namespace
