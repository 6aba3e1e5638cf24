// The sample dossier's frame and periodic hook: walker drive, knot, status line, caption, the
// flip timer and the start macro.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "sample_fixture.h"

namespace {

using sampleframe = samplefixture;

// An arrow sets a direction that lasts until it is changed or stopped, so each row is drawn twice
// and both frames must look alike. Up, left, right and down reach the walker as the keys w, a, d
// and z; stop and space end the walk. The key comes before "render", so the walker has moved by
// the time it is drawn.
TEST_F(sampleframe, thewalkerisdrivenonceperframebeforethebaserenders) {
  dossiersample* s = loaded();
  type(s, "gx");
  ASSERT_EQ(s->walker, game);
  const struct {
    const char* kind;
    const char* value;
    std::vector<std::string> frame;  // what the walker sees in the next frame
  } rows[] = {
      {"arrow", "up", {"key w", "render"}},
      {"arrow", "left", {"key a", "render"}},
      {"stop", "", {"render"}},
      {"arrow", "right", {"key d", "render"}},
      {"key", "space", {"render"}},
      {"arrow", "down", {"key z", "render"}},
  };
  for (const auto& row : rows) {
    s->handle(row.kind, row.value);
    for (int frame = 0; frame < 2; ++frame) {
      // Cleared before each frame, so that the log holds what this frame sent and nothing from
      // handle() or the frame before.
      game->events.clear();
      s->_render();
      EXPECT_EQ(game->events, row.frame) << row.kind << " " << row.value << " frame " << frame;
    }
  }
}

// Here walking is on while no walker takes the keys. The empty log also rules out a "render"
// entry, so the game is not drawn either.
TEST_F(sampleframe, walkingwithoutawalkerdrivesnothing) {
  dossiersample* s = loaded();
  type(s, "ga");
  ASSERT_EQ(s->walking, 1);
  s->_render();
  EXPECT_TRUE(game->events.empty());
}

// One frame with everything in it. The status line takes the selection and mode set here, and the
// knot's turn follows the clock: sin 2.0, sin 2.0, cos 2.0 and a constant 1.
TEST_F(sampleframe, oneframe) {
  dossiersample* s = loaded();
  s->texture = host::texture("a");
  s->selection = 3;
  s->mode = 'x';
  host::clock(2.0);
  // Drops the records made while loading, so the counts below are those of a single frame.
  records.clear();
  EXPECT_EQ(s->_render(), 0);
  EXPECT_EQ(dossiersample::menudots->selection, 1);
  expectcaptionedframe("a");
  auto messages = records.of<messageof>();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "dossier [3] (x) ");
  EXPECT_EQ(messages[0].x, 100);
  EXPECT_EQ(messages[0].y, 568);
  EXPECT_EQ(messages[0].argb, dxscene::argb(255, 255, 120, 120));
  EXPECT_EQ(records.of<displayof>().at(0).text, "sample dossier");
  const float* turn = s->parts[1]->turn;
  EXPECT_FLOAT_EQ(turn[0], static_cast<float>(std::sin(2.0)));
  EXPECT_FLOAT_EQ(turn[1], static_cast<float>(std::sin(2.0)));
  EXPECT_FLOAT_EQ(turn[2], static_cast<float>(std::cos(2.0)));
  EXPECT_FLOAT_EQ(turn[3], 1.0f);
}

// The knot is turned before the frame is drawn, from the clock read in double precision; a
// missing menu-dots scene or knot leaves the rest of the frame as it is.
TEST_F(sampleframe, theknotturnsbeforeitisdrawn) {
  auto* s = new dossiersample(nullptr);
  ASSERT_EQ(dossiersample::menudots, nullptr);
  s->texture = host::texture("a");
  const double t = 100000.3;  // a float would hold 100000.3046875
  host::clock(t);
  records.clear();
  s->_render();
  const float turn[4] = {static_cast<float>(std::sin(t)), static_cast<float>(std::sin(t)),
                         static_cast<float>(std::cos(t)), 1.0f};
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(s->parts[1]->turn[i], turn[i]) << i;
  bool drawn = false;
  for (const auto& d : records.of<drawof>()) {
    if (d.mesh != std::string("knot")) continue;
    drawn = true;
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(d.rotation[i], turn[i]) << i;
  }
  EXPECT_TRUE(drawn);
  s->parts[1] = nullptr;
  records.clear();
  s->_render();
  EXPECT_EQ(records.phases(),
            (std::vector<recordop>{recordop::begin, recordop::texture, recordop::draw,
                                   recordop::message, recordop::display, recordop::end}));
}

TEST_F(sampleframe, thestatuslineandthecaptionfollowtheirflags) {
  const struct {
    int messageoff, displayoff;
    size_t messages, displays;
  } rows[] = {{0, 0, 1, 1}, {1, 0, 0, 1}, {0, 1, 1, 0}, {1, 1, 0, 0}, {-2, 0, 0, 1}, {0, -2, 1, 0}};
  auto* s = new dossiersample(nullptr);
  for (const auto& row : rows) {
    dxscene::ds("message:off", row.messageoff);
    dxscene::ds("display:off", row.displayoff);
    records.clear();
    s->_render();
    EXPECT_EQ(records.of<messageof>().size(), row.messages) << row.messageoff;
    EXPECT_EQ(records.of<displayof>().size(), row.displays) << row.displayoff;
    ASSERT_FALSE(records.all.empty());
    EXPECT_EQ(records.phases().back(), recordop::end) << row.messageoff << " " << row.displayoff;
  }
}

TEST_F(sampleframe, thestatuslineshowsselectionandmode) {
  auto* s = new dossiersample(nullptr);
  const struct {
    int selection;
    char mode;
    const char* line;
  } rows[] = {
      {3, 'x', "dossier [3] (x) "}, {0, 'n', "dossier [0] (n) "}, {12, 'c', "dossier [12] (c) "}};
  for (const auto& row : rows) {
    s->selection = row.selection;
    s->mode = row.mode;
    records.clear();
    s->_render();
    EXPECT_EQ(records.of<messageof>().at(0).text, row.line);
  }
  s->height = 100.5f;
  records.clear();
  s->_render();
  EXPECT_EQ(records.of<messageof>().at(0).y, -99) << "truncated toward zero";
  s->height = 134217728.0f;  // 2^27: a float has no room for the line's place below it
  records.clear();
  s->_render();
  EXPECT_EQ(records.of<messageof>().at(0).y, 134217528);
}

TEST_F(sampleframe, thefliptimer) {
  auto* s = new dossiersample(nullptr);
  // The timer is shared by the whole process: start from a known flip, later than any flip of
  // an earlier run of this test (and small enough for a float to hold 1/16ths).
  static double base = 100000.0;
  base += 200.0;
  dxscene::ds("alternate", 1);
  host::clock(base);
  s->_restore();
  dxscene::ds("flip", 0);
  const struct {
    int alternate;
    double after;
    int flip;
  } rows[] = {
      {1, 14.9375, 0},    // less than the period
      {1, 15.0, 0},       // exactly the period is not enough
      {1, 15.0625, 1},    // more than the period
      {0, 100.0, 0},      // off: nothing, and lastflip untouched
      {1, 100.0, 1},      // so on again at once: 100 since the last flip
      {1, 110.0, 0},      // ten after it
      {-2, 115.0625, 1},  // any value but 0 is on
  };
  for (const auto& row : rows) {
    dxscene::ds("alternate", row.alternate);
    dxscene::ds("flip", 0);
    host::clock(base + row.after);
    EXPECT_EQ(s->_restore(), 0);
    EXPECT_EQ(flag("flip"), row.flip) << row.alternate << " " << row.after;
  }
}

// The load arms the start macro and the next restore plays it. It is the text of the alias
// "start", whose last characters, "nc", leave the mode at 'c'. The macro must leave no trace of
// itself: the start option reads 0 and the history is empty.
TEST_F(sampleframe, thefirstrestoreafterloadingrunsthestartmacro) {
  dossiersample* s = loaded();
  EXPECT_EQ(s->_restore(), 0);
  EXPECT_EQ(s->iopt("start", 0), 0);
  EXPECT_EQ(s->mode, 'c');
  EXPECT_STREQ(s->history, "");
  EXPECT_EQ(text("last"), "(unset)") << "its reset is replayed";
  const std::vector<std::pair<const char*, int>> flags = {
      {"frame", 0}, {"character", 0}, {"wall", 0}, {"displace:z", 0}, {"displace:a", 0},
      {"z", 1},     {"1", 1},         {"flip", 1}, {"focus", 1},      {"alternate", 0},
      {"hall", 1},  {"floor", 1},     {"movie", 1}};
  for (const auto& [name, value] : flags) EXPECT_EQ(flag(name), value) << name;
  for (const char* name : {"hall", "floor:tx", "wall:tx"}) EXPECT_EQ(text(name), "a") << name;
  // These children match characters the macro types after "na", such as 1 to 5, k, x, s, w and f.
  // It types no 0 there, so scene:0 keeps its tx option unset.
  for (const char* key : {"scene:1", "scene:2", "scene:3", "scene:4", "scene:5", "knot", "x",
                          "spectrum", "water", "flag"})
    EXPECT_EQ(option(s->lst(key, nullptr), "tx"), "a") << key;
  EXPECT_EQ(option(s->sc("lecture/qem", nullptr), "tx"), "a");
  EXPECT_EQ(option(s->lst("scene:0", nullptr), "tx"), "(unset)");
  EXPECT_EQ(shown(s), std::vector<std::string>{});

  // The mode is changed by hand so that a second run of the macro would show, by putting it back
  // to 'c'.
  s->mode = 'x';
  s->_restore();
  EXPECT_EQ(s->mode, 'x') << "once after each load";
  s->_load();
  s->_restore();
  EXPECT_EQ(s->mode, 'c') << "and again after the next load";
}

// A sample that logs the option "start" as each event of the start macro sees it.
class startspy : public dossiersample {
 public:
  startspy() : dossiersample(nullptr) {}
  int handle(const char* kind, const char* value) override {
    starts.push_back(opt("start", nullptr) ? opt("start", nullptr) : "(unset)");
    return dossiersample::handle(kind, value);
  }
  std::vector<std::string> starts;
};

// Any start value but 0 runs the macro; the option reads "0" before its first character, and a
// flip due at the same time is written before the macro's first write.
TEST_F(sampleframe, thestartoptionisclearedbeforethemacroandafterthefliptimer) {
  auto* s = new startspy();
  static double base = 300000.0;  // past the flip timer test's
  base += 200.0;
  dxscene::ds("alternate", 1);
  host::clock(base);
  s->_restore();
  host::clock(base + 20.0);
  s->iopt("start", -1);
  records.clear();
  s->_restore();
  EXPECT_STREQ(s->opt("start", nullptr), "0");
  EXPECT_EQ(s->mode, 'c') << "the start macro ran";
  ASSERT_FALSE(s->starts.empty());
  for (const std::string& start : s->starts) EXPECT_EQ(start, "0");
  ASSERT_FALSE(writes().empty());
  EXPECT_EQ(writes().front(), "flip=1");
}

// The text is set before the dossier is built and loaded. In "nxwnxk", n returns to the base mode
// and x enters the mode where w shows the water and k the knot; nothing follows the k, so the mode
// stays 'x'.
TEST_F(sampleframe, thestarttextreplacesthestartmacro) {
  dxscene::cm("dossier(start)", "nxwnxk");
  dossiersample* s = loaded();
  s->_restore();
  EXPECT_EQ(s->iopt("start", 0), 0);
  EXPECT_EQ(s->mode, 'x');
  // The knot comes first although w was typed first: shown() follows the order of the children
  // table, not that of the keys.
  EXPECT_EQ(shown(s), (std::vector<std::string>{"knot", "water"}));
}

}  // namespace
