// The sample dossier's event handling: history, meta texts, named events, the mode register
// and the two ways out.
#include <cstring>
#include <string>
#include <vector>

#include "sample_fixture.h"

namespace {

// Runs the handler on a dossier that is built but not loaded, so a test sets the walker, current
// and lecture slots itself.
class samplehandle : public samplefixture {
 protected:
  void SetUp() override {
    samplefixture::SetUp();
    s = new dossiersample(nullptr);
    // 42 differs from the 0 that result is cleared to, so an answer tells which way the event left
    // the handler.
    s->fallback = 42;
  }
  // Sends one event from a cleared key line; true when it was consumed.
  bool consumed(const char* kind, const char* value) {
    // A consumed event overwrites this marker with its own line, such as key: x, and one passed to
    // the base handler leaves it.
    dxscene::_key("(none)");
    // result outlives an event, so an old 42 would hide one that set nothing.
    s->result = 0;
    int answer = s->handle(kind, value);
    bool taken = std::strcmp(dxscene::_key(nullptr), "(none)") != 0;
    EXPECT_EQ(answer, taken ? 42 : 0) << kind << " " << value;
    EXPECT_EQ(s->result, taken ? 42 : 0) << kind << " " << value;
    return taken;
  }
  dossiersample* s = nullptr;
};

// In 'n' a character becomes the new mode, so x gives 'x'; 'c' consumes q and stays, while 'e'
// passes q on and stays. From either, n leads back to 'n' with - in meta:c, and space does so with
// a colon.
TEST_F(samplehandle, themoderegister) {
  const struct {
    char mode;
    const char* value;
    char next;
    const char* metac;  // "meta:c" afterwards
    bool consumed;
  } rows[] = {
      {'n', "n", 'n', "-", true},     {'n', ":", 'n', "-", true},
      {'n', ";", 'n', "-", true},     {'n', "x", 'x', ":", true},
      {'n', "e", 'e', ":", true},     {'n', "space", 'n', ":", true},
      {'n', "", '\0', ":", true},     {'c', "n", 'n', "-", true},
      {'c', ":", 'n', "-", true},     {'c', ";", 'n', "-", true},
      {'c', "space", 'n', ":", true}, {'c', "q", 'c', "c", true},
      {'c', "c", 'c', "c", true},     {'e', "q", 'e', "e", false},
      {'e', "n", 'n', "-", true},     {'e', "space", 'n', ":", true},
      {'e', "back", 'e', "e", true},  {'\0', "q", '\0', "", false},
      {'\0', ";", 'n', "-", true},
  };
  for (const auto& row : rows) {
    std::string what = std::string("mode '") + row.mode + "' key '" + row.value + "'";
    s->mode = row.mode;
    EXPECT_EQ(consumed("key", row.value), row.consumed) << what;
    EXPECT_EQ(s->mode, row.next) << what;
    EXPECT_EQ(text("meta:c"), row.metac) << what;
    if (row.consumed) {
      EXPECT_EQ(std::string(dxscene::_key(nullptr)), std::string("key: ") + row.value) << what;
    }
  }
}

// "meta:m" is the metamark, "-" here, but "-" whatever the metamark in mode 'm'.
TEST_F(samplehandle, everyeventpublishesthemetatexts) {
  const struct {
    char mode;
    const char* kind;
    const char* value;
    const char* metao;
    const char* metac;
    char metamark = '-';
    const char* metam = "-";
  } rows[] = {
      {'n', "key", "w", "w", ":"},           {'x', "key", "space", "s", "x"},
      {'m', "arrow", "up", "u", "m"},        {'b', "shift", "down", "d", "b"},
      {'n', "amico", "", "", ":"},           {'x', "key", "w", "w", "x", '+', "+"},
      {'m', "key", "w", "w", "m", '+', "-"}, {'b', "key", "w", "w", "b", '+', "+"},
  };
  for (const auto& row : rows) {
    s->mode = row.mode;
    s->metamark = row.metamark;
    // A marker, so that a text left by the row before cannot pass for this one's.
    dxscene::cm("meta:c", "(none)");
    s->handle(row.kind, row.value);
    EXPECT_EQ(text("meta:m"), row.metam) << row.kind << " " << row.value;
    EXPECT_EQ(text("meta:o"), row.metao) << row.kind << " " << row.value;
    // Space puts the register back to 'n' and then writes meta:c again as a colon, so the x
    // published first is gone by now.
    if (std::strcmp(row.value, "space") != 0) {
      EXPECT_EQ(text("meta:c"), row.metac) << row.kind << " " << row.value;
    }
  }
}

// The three meta texts, in this order, then what the event itself writes.
TEST_F(samplehandle, themetatextsarepublishedinorder) {
  // meta:c is first written from the mode the event met, 'x'. n then writes - over it and space a
  // colon, while w writes no further text.
  const struct {
    char mode;
    const char* value;
    std::vector<std::string> texts;
  } rows[] = {
      {'x', "w", {"meta:m=-", "meta:o=w", "meta:c=x"}},
      {'x', "n", {"meta:m=-", "meta:o=n", "meta:c=x", "meta:c=-"}},
      {'x', "space", {"meta:m=-", "meta:o=s", "meta:c=x", "meta:c=:"}},
  };
  for (const auto& row : rows) {
    s->mode = row.mode;
    records.clear();
    s->handle("key", row.value);
    std::vector<std::string> texts;
    for (const auto& r : records.of<cmof>()) texts.push_back(r.name.str() + "=" + r.value.str());
    EXPECT_EQ(texts, row.texts) << row.value;
  }
}

// Inside a run 'n' still publishes "-", and a character of a mode without commands still goes
// to the base handler without a line in the key-text buffer.
TEST_F(samplehandle, replayedcharactersleavethemodeandpasseventsonliketypedones) {
  s->execute("xn");
  EXPECT_EQ(s->mode, 'n');
  EXPECT_EQ(text("meta:c"), "-");
  dxscene::_key("(none)");
  // e is consumed as the choice of a mode and writes its line; q then finds mode 'e' and passes
  // on, so the line still reads key: e.
  s->execute("eq");
  EXPECT_EQ(s->mode, 'e');
  EXPECT_STREQ(dxscene::_key(nullptr), "key: e");
}

// Only a depth of 0 is outside a run: a negative one records nothing and saves nothing.
TEST_F(samplehandle, anegativedepthisnotoutsidearun) {
  type(s, "xw");
  s->iopt("exec", -1);
  // n and r still work the register, ending in 'r', yet none of the three reaches history or
  // lastkey.
  type(s, "nra");
  EXPECT_STREQ(s->history, "xw");
  EXPECT_EQ(s->lastkey, 'w');
  EXPECT_EQ(text("last"), "(unset)");
  EXPECT_EQ(s->mode, 'r');
}

// A named key is recorded by its first letter, space as s and tab as t; the arrow and stop add
// nothing.
TEST_F(samplehandle, thehistoryrecordskeysoutsidemacroruns) {
  for (const char* value : {"x", "w", "space", "tab"}) s->handle("key", value);
  s->handle("arrow", "up");
  s->handle("stop", "");
  EXPECT_STREQ(s->history, "xwst");
  EXPECT_EQ(s->historylen, 4);
  EXPECT_EQ(s->lastkey, 't');
}

TEST_F(samplehandle, thehistorykeeps63charactersanddropstherest) {
  std::string typed;
  for (int i = 0; i < 70; ++i) typed += static_cast<char>('a' + i % 26);
  s->mode = 'e';  // a mode without commands: every character stays a plain key
  type(s, typed.c_str());
  EXPECT_EQ(s->historylen, 63);
  // The last character kept has i = 62, a k, since 62 % 26 is 10.
  EXPECT_EQ(std::string(s->history), typed.substr(0, 63));
  // lastkey follows dropped characters too: i = 69 gives 69 % 26 = 17, an r.
  EXPECT_EQ(s->lastkey, typed.back());
}

TEST_F(samplehandle, namedkeysinanymode) {
  auto* slides = new dxscene();
  auto* lecture = new eventlog();
  s->current = slides;
  s->lecture = lecture;
  host::clock(7.0);
  // The rows build on one another: back takes the slide from 0 to -1, return to 0, the two spaces
  // to 1 and 2. The first tab hides current and the second shows it again. Only the space with
  // ctrl sets runstart to the clock's 7.0.
  const struct {
    const char* value;
    int ctrl;
    int slide;  // the slide of current afterwards
    int excluded;
    double runstart;
    bool clearsmode;
  } rows[] = {
      {"back", 0, -1, 0, 0.0, false}, {"return", 0, 0, 0, 0.0, false},
      {"tab", 0, 0, 1, 0.0, false},   {"tab", 0, 0, 0, 0.0, false},
      {"space", 0, 1, 0, 0.0, true},  {"space", 1, 2, 0, 7.0, true},
  };
  for (char mode : {'n', 'x', 'c', 'g', 'e', '\0'}) {
    // Each mode starts again from slide 0 with no run; exclude needs no reset, as the two tabs
    // cancel out.
    slides->slide = 0;
    slides->runstart = 0.0;
    for (const auto& row : rows) {
      std::string what = std::string("mode '") + mode + "' key " + row.value;
      dxscene::_ctrl(row.ctrl);
      lecture->events.clear();
      s->mode = mode;
      EXPECT_TRUE(consumed("key", row.value)) << what;
      EXPECT_EQ(slides->slide, row.slide) << what;
      EXPECT_EQ(slides->exclude(), row.excluded) << what;
      EXPECT_EQ(slides->runstart, row.runstart) << what;
      if (row.ctrl) {
        EXPECT_EQ(slides->runlength, 5.0) << what;
      }
      EXPECT_EQ(s->mode, row.clearsmode ? 'n' : mode) << what;
      EXPECT_EQ(lecture->events, std::vector<std::string>{std::string("key ") + row.value}) << what;
    }
  }
  // The ctrl state is held outside the dossier and would carry over to what runs next.
  dxscene::_ctrl(0);
}

// Each slot is served on its own: current without a lecture, a lecture without current; and
// every named key leaves the mode register alone (only space clears it).
TEST_F(samplehandle, namedkeyswithoneslot) {
  host::clock(7.0);
  const struct {
    const char* value;
    int slide;
    int excluded;
  } rows[] = {{"back", -1, 0}, {"return", 1, 0}, {"tab", 0, 1}, {"space", 1, 0}};
  for (bool withcurrent : {true, false}) {
    for (const auto& row : rows) {
      std::string what = std::string(row.value) + (withcurrent ? " current" : " lecture");
      // New scenes for each row, so here every key starts from slide 0 and return gives 1, not the
      // 0 it gives after back in the test above.
      auto* slides = new dxscene();
      auto* lecture = new eventlog();
      s->current = withcurrent ? slides : nullptr;
      s->lecture = withcurrent ? nullptr : lecture;
      dxscene::_ctrl(1);
      s->mode = 'n';
      EXPECT_TRUE(consumed("key", row.value)) << what;
      EXPECT_EQ(s->mode, 'n') << what;
      EXPECT_EQ(slides->slide, withcurrent ? row.slide : 0) << what;
      EXPECT_EQ(slides->exclude(), withcurrent ? row.excluded : 0) << what;
      const bool restarted = withcurrent && std::strcmp(row.value, "space") == 0;
      EXPECT_EQ(slides->runstart, restarted ? 7.0 : 0.0) << what;
      EXPECT_EQ(lecture->events, withcurrent
                                     ? std::vector<std::string>{}
                                     : std::vector<std::string>{std::string("key ") + row.value})
          << what;
    }
  }
  dxscene::_ctrl(0);
}

TEST_F(samplehandle, namedkeyswithoutslotsdonothingbutareconsumed) {
  for (const char* value : {"back", "return", "tab", "space"}) EXPECT_TRUE(consumed("key", value));
  EXPECT_EQ(dxscene::ds("shoot", -1), 0) << "no walker, no shot";
}

TEST_F(samplehandle, thearrows) {
  const struct {
    const char* value;
    bool haswalker;
    const char* walkdir;  // from "xy": an arrow makes it the one-letter text of its direction
    int walking;
  } rows[] = {
      {"up", true, "w", 1},     {"down", true, "z", 1},    {"left", true, "a", 1},
      {"right", true, "d", 1},  {"up", false, "xy", 0},    {"down", false, "xy", 0},
      {"left", false, "xy", 0}, {"right", false, "xy", 0},
  };
  auto* walker = new eventlog();
  for (int ctrl : {0, 1}) {
    for (const auto& row : rows) {
      std::string what =
          std::string(row.value) + (row.haswalker ? " walker" : "") + (ctrl ? " ctrl" : "");
      dxscene::_ctrl(ctrl);
      s->walker = row.haswalker ? walker : nullptr;
      s->walking = 0;
      // Two letters are a value no arrow writes, so an untouched walkdir can be told from a new
      // one.
      std::strcpy(s->walkdir, "xy");
      s->mode = 'c';
      EXPECT_TRUE(consumed("arrow", row.value)) << what;
      EXPECT_EQ(s->walking, row.walking) << what;
      EXPECT_STREQ(s->walkdir, row.walkdir) << what;
      EXPECT_EQ(s->mode, 'c') << what;
      // An arrow only stores walking and walkdir; _render is what sends the walker its key.
      EXPECT_TRUE(walker->events.empty()) << what << ": the walker itself is not told";
    }
  }
  dxscene::_ctrl(0);
  EXPECT_FALSE(consumed("arrow", "middle")) << "another arrow goes to the base handler";
}

TEST_F(samplehandle, stopandspaceendthewalk) {
  auto* walker = new eventlog();
  s->walker = walker;
  s->handle("arrow", "up");
  ASSERT_EQ(s->walking, 1);
  EXPECT_TRUE(consumed("stop", "whatever"));
  EXPECT_EQ(s->walking, 0);
  s->handle("arrow", "right");
  EXPECT_TRUE(consumed("key", "space"));
  EXPECT_EQ(s->walking, 0);
  EXPECT_EQ(dxscene::ds("shoot", -1), 1) << "space with a walker shoots";
  // Ending the walk clears walking only: walkdir keeps the d of the last arrow.
  EXPECT_STREQ(s->walkdir, "d");
}

// As a key, x would change the mode to 'x'. The empty kind with n shows that the value alone does
// not make a command.
TEST_F(samplehandle, otherkindsgotothebasehandler) {
  for (auto [kind, value] : {std::pair{"shift", "down"}, {"amico", "x"}, {"", "n"}}) {
    EXPECT_FALSE(consumed(kind, value)) << kind << " " << value;
    EXPECT_EQ(s->mode, 'n');
  }
  EXPECT_STREQ(s->history, "") << "only key events are recorded";
}

// The first character of an empty value is its NUL, which becomes the mode. From there q goes to
// the base handler, and space still leads back to 'n'.
TEST_F(samplehandle, anemptyvalue) {
  EXPECT_TRUE(consumed("key", ""));
  EXPECT_EQ(s->mode, '\0');
  EXPECT_STREQ(dxscene::_key(nullptr), "key: ");
  EXPECT_EQ(text("meta:o"), "");
  EXPECT_FALSE(consumed("key", "q")) << "the NUL mode has no commands";
  EXPECT_TRUE(consumed("key", "space"));
  EXPECT_EQ(s->mode, 'n');
}

TEST_F(samplehandle, badinputneitheroverflowsnorcrashes) {
  std::string huge(100000, 'q');
  for (char mode : {'n', 'c', 'e'}) {
    s->mode = mode;
    s->handle("key", huge.c_str());
    // A length below keylinesize leaves room for the closing NUL.
    EXPECT_LT(std::strlen(dxscene::_key(nullptr)), static_cast<size_t>(dxscene::keylinesize));
    s->handle(huge.c_str(), huge.c_str());
    s->handle(nullptr, nullptr);
    s->handle("key", nullptr);
    s->handle(nullptr, "x");
    s->handle("arrow", nullptr);
  }
  s->mode = 'n';
  // A null value counts as an empty one: consumed in 'n', with nothing after key: in the line.
  EXPECT_TRUE(consumed("key", nullptr));
  EXPECT_STREQ(dxscene::_key(nullptr), "key: ");
  // Both bytes are above 0x7F and negative where char is signed. In 'n' the first one becomes the
  // mode, and high + 1 is the string of the second alone, which that mode passes on.
  const char high[] = {static_cast<char>(0xEB), static_cast<char>(0xFF), '\0'};
  s->mode = 'n';
  EXPECT_TRUE(consumed("key", high));
  EXPECT_EQ(s->mode, static_cast<char>(0xEB));
  EXPECT_FALSE(consumed("key", high + 1));
  EXPECT_LE(s->historylen, 63);
  EXPECT_LT(std::strlen(s->history), sizeof s->history);
}

}  // namespace
