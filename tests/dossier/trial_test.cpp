// The trial scene: construction, keys, flip timer and frame.
#include "common/trial.h"

#include <cmath>
#include <string>

#include "support/hostfixture.h"
#include "trialplacements.h"

namespace {

class trial : public hostfixture {
 protected:
  // menudots and flipstarted are static and outlive a scene. A flipstarted left true would make
  // the first _restore() of a test measure from another test's lastflip instead of starting the
  // timer. The base set-up runs first.
  void SetUp() override {
    hostfixture::SetUp();
    dossiertry::menudots = nullptr;
    dossiertry::flipstarted = false;
  }
  // The constructor looks up its subscenes, so a test that wants them calls fullcontent() before
  // this; otherwise those parts stay null.
  dossiertry* made() { return new dossiertry(nullptr); }
};

TEST_F(trial, constructionbuildsthesubscenesandentersthesimulation) {
  fullcontent();
  dossiertry* t = made();
  EXPECT_FLOAT_EQ(t->flipperiod, 15.0f);
  EXPECT_EQ(t->nparts, 12);
  EXPECT_EQ(t->duration, 20);
  EXPECT_EQ(t->composed, 1);
  EXPECT_STREQ(t->title, "dossier");
  // Both are C strings, so this compares addresses: the caption is the title itself and not a copy
  // of it.
  EXPECT_EQ(t->caption, t->title);
  const int on[12] = {1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 0, 0};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(t->switches[i], on[i]) << i;
  expectplacements(*t, trialplacements);  // parts[2]: the yt mesh is replaced
  EXPECT_STREQ(t->parts[4]->label(), "qem/morph#1");
  EXPECT_STREQ(t->parts[4]->opt("text", nullptr), "text/casus");
  EXPECT_STREQ(t->parts[5]->label(), "text/casus#1");
  // This part is the declared trio itself.
  EXPECT_EQ(t->parts[7], dvscene::lookup("qem/trio"));
  for (int i : {0, 6, 8, 9, 10, 11}) EXPECT_EQ(t->parts[i], nullptr) << i;
  // Starts at a value the schedule would not give, so that the 0.0 below must come from pending():
  // the first call is due at once.
  double due = -1;
  EXPECT_TRUE(t->sim->pending(t, &due));
  EXPECT_EQ(due, 0.0);
  EXPECT_FLOAT_EQ(static_cast<float>(t->runlength), 20.0f);
}

// A callback that failed to schedule its successor would leave nothing pending after 200 seconds
// of simulated time.
TEST_F(trial, thereschedulecallbackkeepsthescenefiring) {
  dossiertry* t = made();
  runto(200.0);
  double due = 0;
  ASSERT_TRUE(t->sim->pending(t, &due));
  EXPECT_GT(due, 200.0);
  EXPECT_LT(due, 400.0);
}

// Control with "a" swaps switches 4 and 5 and alternates the period between 7.0 and 12.0, control
// with shift toggles switch 0, and a digit sets the selection with or without control. A matched
// event returns fallback and stores it in result even when it changes nothing, as "a" without
// control shows.
TEST_F(trial, keys) {
  struct row {
    const char* kind;
    const char* value;
    int ctrl;
    int switch0, switch4, switch5, selection;
    float flipperiod;
  };
  // Each row follows the one before it on the same scene.
  const row rows[] = {
      {"key", "a", 0, 1, 0, 1, 0, 15.0f},  // no control: nothing changes
      {"key", "a", 1, 1, 1, 0, 0, 7.0f},   // first control + a
      {"key", "a", 1, 1, 0, 1, 0, 12.0f},  // second
      {"key", "a", 1, 1, 1, 0, 0, 7.0f},   // and back: 15.0 never returns
      {"shift", "down", 0, 1, 1, 0, 0, 7.0f}, {"shift", "down", 1, 0, 1, 0, 0, 7.0f},
      {"shift", "down", 1, 1, 1, 0, 0, 7.0f}, {"key", "7", 0, 1, 1, 0, 7, 7.0f},
      {"key", "0", 1, 1, 1, 0, 0, 7.0f},      {"key", "9", 1, 1, 1, 0, 9, 7.0f},
  };
  dossiertry* t = made();
  // An unusual value, so that a returned 42 can have come from fallback alone.
  t->fallback = 42;
  for (const row& r : rows) {
    std::string what = std::string(r.kind) + " " + r.value + " ctrl " + std::to_string(r.ctrl);
    dxscene::_ctrl(r.ctrl);
    // The recorded key and the result are cleared before each event, or values from the row before
    // could satisfy the checks.
    dxscene::_key("");
    t->result = 0;
    EXPECT_EQ(t->handle(r.kind, r.value), 42) << what;
    EXPECT_EQ(t->result, 42) << what;
    EXPECT_EQ(std::string(dxscene::_key(nullptr)), std::string(r.kind) + ": " + r.value) << what;
    EXPECT_EQ(t->switches[0], r.switch0) << what;
    EXPECT_EQ(t->switches[4], r.switch4) << what;
    EXPECT_EQ(t->switches[5], r.switch5) << what;
    EXPECT_EQ(t->selection, r.selection) << what;
    EXPECT_FLOAT_EQ(t->flipperiod, r.flipperiod) << what;
  }
}

TEST_F(trial, eachdigitkeyselectsitsnumber) {
  dossiertry* t = made();
  // Starts with 3, so that 0 has a selection to change; a new scene's selection is already 0.
  for (int digit : {3, 0, 1, 2, 4, 5, 6, 7, 8, 9}) {
    const char key[2] = {static_cast<char>('0' + digit), '\0'};
    EXPECT_EQ(t->handle("key", key), t->fallback) << key;
    EXPECT_EQ(t->selection, digit) << key;
  }
}

// The values lie just outside what the handler matches: "10" begins with a digit but is longer
// than one character, and "/" and ":" are the neighbours of "0" and "9" in ASCII. The base handler
// answers 0, and neither the recorded key nor result may change, with null arguments as well.
TEST_F(trial, anunmatchedeventgoestothebasehandleruntouched) {
  dossiertry* t = made();
  dxscene::_key("before");
  t->result = 5;
  for (auto [kind, value] : {std::pair{"key", "b"},
                             {"key", "10"},
                             {"key", "/"},
                             {"key", ":"},
                             {"arrow", "up"},
                             {"shift", "up"},
                             {"", ""}}) {
    EXPECT_EQ(t->handle(kind, value), 0) << kind << " " << value;
  }
  EXPECT_EQ(t->handle(nullptr, nullptr), 0);
  EXPECT_STREQ(dxscene::_key(nullptr), "before");
  EXPECT_EQ(t->result, 5);
}

// Follows the timer through its states: idle while the selection is 0, started at 110.0, not yet
// due at 125.0 because 15.0 is not more than the period, and due at 125.5. The flip passes the
// selection, here 2, to the main scene's "flip" option and starts the next period from the current
// time.
TEST_F(trial, thefliptimer) {
  dossiertry* t = made();
  auto* main = new dxscene();
  dxscene::_main(main);
  host::clock(100.0);
  EXPECT_EQ(t->_restore(), 0);  // selection 0: the timer does not start
  EXPECT_FALSE(dossiertry::flipstarted);
  t->selection = 2;
  host::clock(110.0);
  EXPECT_EQ(t->_restore(), 0);
  EXPECT_TRUE(dossiertry::flipstarted);
  EXPECT_FLOAT_EQ(dossiertry::lastflip, 110.0f);
  EXPECT_EQ(main->iopt("flip", 0), 0) << "the first pass only starts the timer";
  host::clock(125.0);
  t->_restore();
  EXPECT_EQ(main->iopt("flip", 0), 0) << "exactly flipperiod is not enough";
  host::clock(125.5);
  t->_restore();
  EXPECT_EQ(main->iopt("flip", 0), 2);
  EXPECT_FLOAT_EQ(dossiertry::lastflip, 125.5f);
}

// The period is the scene's current one: 15.0, then 7.0 and 12.0 after control + "a".
TEST_F(trial, theflipcomesoncemorethanthecurrentperiodhaspassed) {
  auto* main = new dxscene();
  dxscene::_main(main);
  const struct {
    int presses;
    double period;
  } rows[] = {{0, 15.0}, {1, 7.0}, {2, 12.0}};
  for (const auto& row : rows) {
    dossiertry* t = made();
    // Control is held just for the presses and released before the timer runs.
    dxscene::_ctrl(1);
    for (int i = 0; i < row.presses; ++i) t->handle("key", "a");
    dxscene::_ctrl(0);
    // Makes the first _restore() of this row start the timer at 0.0 rather than carry on from the
    // row before.
    dossiertry::flipstarted = false;
    t->selection = 2;
    host::clock(0.0);
    t->_restore();
    // The time past the period must come last, since a flip renews lastflip. For 7.0 the steps are
    // 6.75, 7.0 and 7.25, and all these values are exact in binary, so rounding can't shift the
    // boundary.
    for (auto [after, flip] :
         {std::pair{row.period - 0.25, 0}, {row.period, 0}, {row.period + 0.25, 2}}) {
      // Cleared before each step, so that a 2 read afterwards was written by that step.
      main->opt("flip", "0");
      host::clock(after);
      t->_restore();
      EXPECT_EQ(main->iopt("flip", 0), flip) << "period " << row.period << " at " << after;
    }
  }
}

TEST_F(trial, withoutamainscenetheflipisskippedandthetimerrenewed) {
  dossiertry* t = made();
  t->selection = 2;
  host::clock(0.0);
  t->_restore();
  // 16.0 is past the period of 15.0, so a flip is due here; lastflip moves on although no scene
  // receives it.
  host::clock(16.0);
  t->_restore();
  EXPECT_FLOAT_EQ(dossiertry::lastflip, 16.0f);
}

TEST_F(trial, oneframe) {
  fullcontent();
  dossiertry* t = made();
  t->texture = host::texture("a");
  t->selection = 3;
  // _load() finds the dots that _render() later updates, so it comes before the frame.
  t->_load();
  ASSERT_NE(dossiertry::menudots, nullptr);
  EXPECT_EQ(dossiertry::menudots, static_cast<dxscene*>(dvscene::lookup("menu/dots"))->parts[10]);
  host::clock(2.0);
  // Drops what construction and loading recorded, so that the indices below count from the start
  // of this frame.
  records.clear();
  EXPECT_EQ(t->_render(), 0);
  // The frame selects 1 in the dots, whatever the trial's own selection, which is 3 here.
  EXPECT_EQ(dossiertry::menudots->selection, 1);
  expectcaptionedframe("a");
  auto draws = records.of<drawof>();
  ASSERT_GE(draws.size(), 2u);
  EXPECT_EQ(draws[1].scene, "shader(fx=red):mesh:knot");
  // The knot's turn is computed from the clock: sine, sine and cosine of the time as its axis,
  // with a fixed angle of 1.
  EXPECT_FLOAT_EQ(draws[1].rotation[0], static_cast<float>(std::sin(2.0)));
  EXPECT_FLOAT_EQ(draws[1].rotation[1], static_cast<float>(std::sin(2.0)));
  EXPECT_FLOAT_EQ(draws[1].rotation[2], static_cast<float>(std::cos(2.0)));
  EXPECT_FLOAT_EQ(draws[1].rotation[3], 1.0f);
  for (const auto& d : draws) EXPECT_NE(d.scene, "qem/morph#1") << "switch 4 is off";
  auto messages = records.of<messageof>();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "pelundrix [3]");
  EXPECT_EQ(messages[0].x, 100);
  EXPECT_EQ(messages[0].y, 568);
  EXPECT_EQ(messages[0].argb, dxscene::argb(255, 255, 120, 120));
  EXPECT_EQ(records.of<displayof>()[0].text, "dossier");
}

// The line is 200 above the height, and the fraction is dropped after the subtraction: 100.5 - 200
// is -99.5, which becomes -99. Rounding down, or cutting the height to 100 first, would give -100.
TEST_F(trial, thecaptionlineistruncatedtowardzero) {
  dossiertry* t = made();
  t->height = 200.5f;
  t->_render();
  EXPECT_EQ(records.of<messageof>()[0].y, 0);
  t->height = 100.5f;
  t->_render();
  // The records are not cleared between the two frames, so the second frame's message is at index
  // 1.
  EXPECT_EQ(records.of<messageof>()[1].y, -99);
}

// Only selection 2 runs the flip timer: the selections around it neither start it nor flip.
TEST_F(trial, onlyselectiontworunsthefliptimer) {
  auto* main = new dxscene();
  dxscene::_main(main);
  for (int selection : {1, 3, 4, 2}) {
    dossiertry* t = made();
    dossiertry::flipstarted = false;
    main->opt("flip", "0");
    t->selection = selection;
    host::clock(0.0);
    t->_restore();
    host::clock(100.0);
    t->_restore();
    EXPECT_EQ(dossiertry::flipstarted, selection == 2) << selection;
    EXPECT_EQ(main->iopt("flip", 0), selection == 2 ? 2 : 0) << selection;
  }
}

// No step of a frame waits on the menu dots or the knot: without them the frame is whole. The
// knot turns by the clock read in double precision, and the caption line's height is worked
// out in double precision too (5.000001 - 200.0 is -194.999999, which float rounds to -195).
TEST_F(trial, everystepofaframestandsonitsown) {
  dossiertry* t = made();
  EXPECT_EQ(t->_load(), 0);
  ASSERT_EQ(dossiertry::menudots, nullptr);
  t->texture = host::texture("a");
  t->height = 5.000001f;
  const double clock = 12345.678;  // float holds it as 12345.677734375
  host::clock(clock);
  records.clear();
  t->_render();
  expectcaptionedframe("a");
  EXPECT_EQ(t->parts[1]->turn[0], static_cast<float>(std::sin(clock)));
  EXPECT_EQ(t->parts[1]->turn[1], static_cast<float>(std::sin(clock)));
  EXPECT_EQ(t->parts[1]->turn[2], static_cast<float>(std::cos(clock)));
  EXPECT_EQ(t->parts[1]->turn[3], 1.0f);
  auto messages = records.of<messageof>();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].y, -194);

  t->parts[1] = nullptr;
  records.clear();
  t->_render();
  expectcaptionedframe("a");
  messages = records.of<messageof>();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "pelundrix [0]");
  EXPECT_EQ(records.of<displayof>()[0].text, "dossier");
}

// Nothing is declared here, so the lookups in the constructor and in _load() come back empty.
// Loading, drawing, keys and the timer must all cope with the null parts.
TEST_F(trial, anemptyhostskipseverymissingsubscene) {
  dossiertry* t = made();
  EXPECT_EQ(t->parts[4], nullptr);
  EXPECT_EQ(t->parts[5], nullptr);
  EXPECT_EQ(t->parts[7], nullptr);
  EXPECT_EQ(t->_load(), 0);
  EXPECT_EQ(dossiertry::menudots, nullptr);
  EXPECT_EQ(t->_render(), 0);
  // The knot is built even on an empty host, so it is removed by hand to reach this case.
  t->parts[1] = nullptr;
  EXPECT_EQ(t->_render(), 0) << "a frame without the knot turns nothing";
  dxscene::_ctrl(1);
  EXPECT_EQ(t->handle("key", "a"), t->fallback);
  t->selection = 2;
  EXPECT_EQ(t->_restore(), 0);
}

}  // namespace
