// The sample dossier's selection, toggle, flag, macro and reset commands, typed on a loaded
// scene.
#include <string>
#include <utility>
#include <vector>

#include "sample_fixture.h"

namespace {

using sampleselect = samplefixture;

TEST_F(sampleselect, flagcommands) {
  const struct {
    const char* keys;
    std::vector<std::pair<const char*, int>> flags;
  } rows[] = {
      {"ba", {{"displace:a", 1}}},
      {"baa", {{"displace:a", 0}}},
      {"bz", {{"displace:z", 1}}},
      {"bw", {{"wall", 0}}},
      {"bww", {{"wall", 1}}},
      {"bf", {{"floor", 0}}},
      {"bl", {{"frame", 0}}},
      {"bm", {{"movie", 0}}},
      {"bc", {{"character", 0}}},
      {"bp", {{"", 1}}},
      {"bq", {{"b:q", 1}}},
      {"b~", {{"b:~", 1}, {"displace:z", 0}}},  // past 'z'
      {"b7", {{"7", 1}, {"a", 0}, {"z", 1}}},
      {"b77", {{"7", 0}}},
      {"baz7", {{"a", 7}, {"z", 7}, {"7", 1}}},
      {"ba4", {{"a", 4}, {"z", 1}, {"4", 1}}},
      {"bz3", {{"a", 0}, {"z", 3}, {"3", 1}}},
      {"fr", {{"focus:stop", 1}}},
      {"fs", {{"focus:stop", 1}}},
      {"frs", {{"focus:stop", 0}}},
      {"f4", {{"flip", 1}, {"focus", 4}}},
      {"fq", {{"flip", 0}, {"focus:stop", 0}, {"focus", 0}}},
      {"ft", {{"flip", 0}, {"focus:stop", 0}, {"focus", 0}}},  // past 's'
      {"r1", {{"run:1", 1}}},
      {"r3", {{"run:3", 1}}},
      {"r9", {{"run:9", 1}}},
      {"r33", {{"run:3", 0}}},
      {"r0", {{"run:0", 0}}},
      {"tx", {{"display:off", 1}}},
      {"txx", {{"display:off", 0}}},
      {"tm", {{"message:off", 1}}},
      {"tz", {{"display:off", 0}, {"message:off", 0}}},  // past 'x': a text to select
      {"va", {{"flip", 1}, {"focus", 0}}},
      {"vp", {{"flip", 1}, {"focus", 4}}},
      {"vs", {{"mode:shift", 1}}},
      {"v3", {{"3", 1}, {"shift:3", 0}}},
      {"vs3", {{"3", 1}, {"shift:3", 1}}},
      {"vb", {{"back", 1}}},
      {"vq", {{"v:q", 1}}},
      {"we", {{"water:env:off", 1}}},
      {"ww", {{"water:off", 1}}},
      {"wq", {{"w:q", 1}}},
  };
  for (const auto& row : rows) {
    dossiersample* s = freshloaded();
    type(s, row.keys);
    EXPECT_EQ(s->mode, row.keys[0]) << row.keys;
    for (const auto& [name, value] : row.flags)
      EXPECT_EQ(flag(name), value) << row.keys << " " << name;
    EXPECT_EQ(shown(s), std::vector<std::string>{}) << row.keys;
  }
}

TEST_F(sampleselect, childandslotcommands) {
  const struct {
    const char* keys;
    std::vector<std::string> shown;
    const char* current;
    const char* focus;
    const char* lecture;
    const char* walker = nullptr;
  } rows[] = {
      {"xw", {"water"}, nullptr, nullptr, nullptr},
      {"xww", {}, nullptr, nullptr, nullptr},
      {"xwk", {"knot", "water"}, nullptr, nullptr, nullptr},
      {"xwnrb", {"water"}, nullptr, nullptr, nullptr},  // only 'a' resets
      {"x0", {"scene:0"}, nullptr, nullptr, nullptr},
      {"x3", {"scene:3"}, nullptr, nullptr, nullptr},
      {"x4", {"scene:4"}, nullptr, nullptr, nullptr},
      {"x5", {"scene:5"}, nullptr, nullptr, nullptr},
      {"x9", {}, nullptr, nullptr, nullptr},
      {"xq", {}, nullptr, nullptr, nullptr},
      {"xb", {"back"}, nullptr, nullptr, nullptr},
      {"xc", {"circle"}, nullptr, nullptr, nullptr},
      {"xd", {"dolphin"}, nullptr, nullptr, nullptr},
      {"xf", {"flag"}, nullptr, nullptr, nullptr},
      {"xg", {"game"}, nullptr, nullptr, nullptr},
      {"xm", {"morph"}, nullptr, nullptr, nullptr},
      {"xs", {"spectrum"}, nullptr, nullptr, nullptr},
      {"xt", {"trio"}, nullptr, nullptr, nullptr},
      {"xr", {"running"}, nullptr, nullptr, nullptr},
      {"xu", {"under"}, nullptr, nullptr, nullptr},
      {"xv", {"video"}, nullptr, nullptr, nullptr},
      {"xx", {"x"}, nullptr, nullptr, nullptr},
      {"xz", {"text"}, nullptr, nullptr, nullptr},
      {"lc", {"lecture/casus"}, nullptr, nullptr, "lecture/casus"},
      {"lcc", {}, nullptr, nullptr, nullptr},
      {"lcd", {"lecture/design"}, nullptr, nullptr, "lecture/design"},
      {"lv", {"lecture/qem"}, nullptr, nullptr, "lecture/qem"},
      {"lm", {"lecture/imm"}, nullptr, nullptr, "lecture/imm"},
      {"lq", {}, nullptr, nullptr, nullptr},
      {"s1", {"slides/convergence"}, "slides/convergence", nullptr, nullptr},
      {"s12", {"slides/standards"}, "slides/standards", nullptr, nullptr},
      {"s11", {}, nullptr, nullptr, nullptr},
      {"tc", {"text/casus"}, nullptr, "text/casus", nullptr},
      {"tcd", {"text/design"}, nullptr, "text/design", nullptr},
      {"tt", {"text/tam"}, nullptr, "text/tam", nullptr},
      {"th", {}, nullptr, nullptr, nullptr},  // "text/help" is entered as "help"
      {"lcnsdntv",
       {"lecture/casus", "slides/design", "text/qem"},
       "slides/design",
       "text/qem",
       "lecture/casus"},
      {"gx", {"game"}, nullptr, nullptr, nullptr, "game"},
      {"gxx", {}, nullptr, nullptr, nullptr, nullptr},
      // After a reset a child stays recorded while hidden: selecting it again shows it
      // through focus and walker, but shows and hides it again through current and lecture.
      {"tcnrantc", {"text/casus"}, nullptr, "text/casus", nullptr},
      {"gxnrangx", {"game"}, nullptr, nullptr, nullptr, "game"},
      {"s1nrans1", {}, "slides/convergence", nullptr, nullptr},
      {"lcnranlc", {}, nullptr, nullptr, "lecture/casus"},
      {"lcnranld", {"lecture/design"}, nullptr, nullptr, "lecture/design"},
  };
  for (const auto& row : rows) {
    dossiersample* s = freshloaded();
    type(s, row.keys);
    EXPECT_EQ(shown(s), row.shown) << row.keys;
    auto child = [&](const char* key) { return key ? s->lst(key, nullptr) : nullptr; };
    EXPECT_EQ(s->current, child(row.current)) << row.keys;
    EXPECT_EQ(s->focus, child(row.focus)) << row.keys;
    EXPECT_EQ(s->lecture, child(row.lecture)) << row.keys;
    EXPECT_EQ(s->walker, child(row.walker)) << row.keys;
  }
}

TEST_F(sampleselect, selectingslidesandthevideorestartstheirtimedrun) {
  dossiersample* s = loaded();
  host::clock(9.0);
  type(s, "s1");
  ASSERT_NE(s->current, nullptr);
  EXPECT_EQ(s->current->runstart, 9.0);
  EXPECT_EQ(s->current->runlength, 5.0);
  host::clock(11.0);
  type(s, "nxv");
  dxscene* video = s->lst("video", nullptr);
  EXPECT_EQ(video->runstart, 11.0);
  EXPECT_EQ(video->runlength, 5.0);
  EXPECT_EQ(video->exclude(), 0);
  host::clock(12.0);
  type(s, "v");
  EXPECT_EQ(video->runstart, 12.0) << "hiding it restarts it too";
  EXPECT_EQ(video->exclude(), 1);
  host::clock(12.5);
  type(s, "kwkw");
  EXPECT_EQ(video->runstart, 12.0) << "only 'v' restarts it";
  // The lecture, text and walker slots show their child without restarting it.
  host::clock(13.0);
  for (auto [keys, key] :
       {std::pair{"nlc", "lecture/casus"}, {"ntc", "text/casus"}, {"ngx", "game"}}) {
    dxscene* child = s->lst(key, nullptr);
    const double start = child->runstart, length = child->runlength;
    type(s, keys);
    EXPECT_EQ(child->exclude(), 0) << keys;
    EXPECT_EQ(child->runstart, start) << keys;
    EXPECT_EQ(child->runlength, length) << keys;
  }
}

// Keys that go through type() are added to the history, while execute() runs the same keys without
// recording them. So the typed reset stores "xwnra", its own keys included, under "last" and
// empties the history, and the replayed one leaves "xw" in place and "last" unset. The effect on
// switches and flags is the same in both passes.
TEST_F(sampleselect, atypedresetsavesthehistoryareplayedonedoesnot) {
  for (bool typed : {true, false}) {
    dossiersample* s = freshloaded();
    type(s, "xw");
    // Switches and flags are first set to the opposite of what a reset gives, so that the checks
    // below can't pass on values that were there already.
    for (int& on : s->switches) on = 0;
    dxscene::ds("alternate", 1);
    for (const char* name : {"character", "hall", "floor", "wall", "movie", "frame"})
      dxscene::ds(name, 0);
    if (typed) {
      type(s, "nra");
    } else {
      s->execute("nra");
    }
    EXPECT_EQ(text("last"), typed ? "xwnra" : "(unset)") << typed;
    EXPECT_STREQ(s->history, typed ? "" : "xw") << typed;
    EXPECT_EQ(s->historylen, typed ? 0 : 2) << typed;
    EXPECT_EQ(s->mode, 'r') << typed;
    // The reset turns on switches 0 to 10 and stops there: the last one keeps the 0 written above.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(s->switches[i], i <= 10 ? 1 : 0) << i;
    EXPECT_EQ(s->selection, 0) << typed;  // before switches[0]: nothing written below it
    EXPECT_EQ(shown(s), std::vector<std::string>{}) << typed;
    EXPECT_EQ(flag("alternate"), 0) << typed;
    for (const char* name : {"character", "hall", "floor", "wall", "movie", "frame"})
      EXPECT_EQ(flag(name), 1) << typed << " " << name;
  }
}

// A flag is on whatever its value other than 0: a negative one too.
TEST_F(sampleselect, anegativeflagison) {
  const struct {
    const char* flag;
    const char* keys;
    std::vector<std::pair<const char*, int>> flags;
  } rows[] = {
      {"wall", "bw", {{"wall", 0}}},
      {"displace:a", "b5", {{"a", 5}, {"z", 1}, {"5", 1}}},
      {"displace:z", "b5", {{"a", 0}, {"z", 5}, {"5", 1}}},
      {"mode:shift", "v3", {{"3", 1}, {"shift:3", 1}}},
  };
  for (const auto& row : rows) {
    dossiersample* s = freshloaded();
    dxscene::ds(row.flag, -2);
    type(s, row.keys);
    for (const auto& [name, value] : row.flags)
      EXPECT_EQ(flag(name), value) << row.flag << " " << name;
  }
}

// The shared values each command writes, in the order it writes them.
TEST_F(sampleselect, thewritesofacommandinorder) {
  const struct {
    const char* keys;  // the last one is traced
    std::vector<std::string> written;
  } rows[] = {
      {"baz7", {"a=7", "z=7", "7=1"}},
      {"f4", {"flip=1", "focus=4"}},
      {"vp", {"flip=1", "focus=4"}},
      {"vs3", {"3=1", "shift:3=1"}},
      {"xwnra",
       {"last=xwnra", "alternate=0", "character=1", "hall=1", "floor=1", "wall=1", "movie=1",
        "frame=1"}},
  };
  for (const auto& row : rows) {
    dossiersample* s = freshloaded();
    const std::string keys = row.keys;
    type(s, keys.substr(0, keys.size() - 1).c_str());
    records.clear();
    type(s, keys.substr(keys.size() - 1).c_str());
    EXPECT_EQ(writes(), row.written) << row.keys;
  }
}

TEST_F(sampleselect, amacrokeyrunsitsmacroandwaitsforthenext) {
  dossiersample* s = loaded();
  // The macro resets with "ra", turns character, frame and wall off with "bclw", sets tx to 3 in
  // the 3 mode, shows under with "xu" and ends with "nc". That last step puts the sample back in c
  // mode, ready for another macro key.
  type(s, "c1");  // "nranbclwn3uvnxunc"
  EXPECT_EQ(s->mode, 'c');
  EXPECT_EQ(shown(s), std::vector<std::string>{"under"});
  EXPECT_EQ(text("wall:tx"), "3");
  EXPECT_EQ(option(s->sc("lecture/qem", nullptr), "tx"), "3");
  for (const char* name : {"character", "frame", "wall"}) EXPECT_EQ(flag(name), 0) << name;
  // The macro's own keys are run without being recorded, as in a replayed reset.
  EXPECT_STREQ(s->history, "c1") << "only the typed keys";
  // This macro starts with a reset too, which hides under and turns the wall on again; "va" then
  // sets flip to 1 and focus to 0.
  type(s, "0");  // "nranf0nvanc"
  EXPECT_EQ(s->mode, 'c');
  EXPECT_EQ(shown(s), std::vector<std::string>{});
  EXPECT_EQ(flag("flip"), 1);
  EXPECT_EQ(flag("focus"), 0);
  EXPECT_EQ(flag("wall"), 1);
  type(s, "q");
  EXPECT_EQ(s->mode, 'c') << "a key without a macro runs nothing";
}

}  // namespace
