// The sample dossier's effect, overlay, texture, walker and restart commands, typed on a
// loaded scene.
#include <string>
#include <utility>
#include <vector>

#include "sample_fixture.h"

namespace {

using samplelook = samplefixture;

// The alias that d mode sets: its first byte is 0xEB.
const std::string designeffect = std::string("\xEB") + "ffect";

TEST_F(samplelook, colourcommands) {
  // The first key picks the mode and later ones act in it: d mode sets the design alias, p mode
  // the plain one, and an alias that was not set reads back as its own name. In "ndrnpbp3", d and
  // r make the design alias red, n leaves the mode, p and b make the plain alias blue, the second
  // p changes nothing, and 3 gives "scene:3" the design alias, hence red and not blue.
  const struct {
    const char* keys;
    std::string design;    // the alias of d mode
    std::string plain;     // the alias "effect"
    std::string five;      // "fx" of "scene:5"
    // "db" is the one colour key here that stops at "scene:5" itself; the "e" added in "dbe" then
    // carries the same blue on to the panel.
    std::string panel;     // "fx" of its panel, reached only with depth -1
    std::string numbered;  // "fx" of "scene:3"
  } rows[] = {
      {"de", designeffect, "effect", designeffect, designeffect, "(unset)"},
      {"db", "color-blue", "effect", "color-blue", "(unset)", "(unset)"},
      {"dc", "color-color", "effect", "color-color", "color-color", "(unset)"},
      {"di", "color-id", "effect", "color-id", "color-id", "(unset)"},
      {"dx", "color-mix", "effect", "color-mix", "color-mix", "(unset)"},
      {"dr", "color-red", "effect", "color-red", "color-red", "(unset)"},
      {"dbe", "color-blue", "effect", "color-blue", "color-blue", "(unset)"},
      {"d3", designeffect, "effect", "(unset)", "(unset)", designeffect},
      {"dc3", "color-color", "effect", "color-color", "color-color", "color-color"},
      {"dq9", designeffect, "effect", "(unset)", "(unset)", "(unset)"},
      {"pr", designeffect, "color-red", "(unset)", "(unset)", "(unset)"},
      {"p3", designeffect, "effect", "(unset)", "(unset)", designeffect},
      {"prf3", designeffect, "color-red", "(unset)", "(unset)", designeffect},
      {"ndrnpbp3", "color-red", "color-blue", "color-red", "color-red", "color-red"},
      {"p0", designeffect, "color-id", "(unset)", "(unset)", "(unset)"},
      {"pi", designeffect, "color-id", "(unset)", "(unset)", "(unset)"},
      {"pb", designeffect, "color-blue", "(unset)", "(unset)", "(unset)"},
      {"pc", designeffect, "color-color", "(unset)", "(unset)", "(unset)"},
      {"px", designeffect, "color-mix", "(unset)", "(unset)", "(unset)"},
  };
  for (const auto& row : rows) {
    // Aliases, options and shared texts outlast a command, so each row needs a newly loaded scene
    // or it would read what the row before had set.
    dossiersample* s = freshloaded();
    type(s, row.keys);
    EXPECT_EQ(s->eq(designeffect.c_str(), nullptr), row.design) << row.keys;
    EXPECT_EQ(s->eq("effect", nullptr), row.plain) << row.keys;
    dxscene* five = s->lst("scene:5", nullptr);
    EXPECT_EQ(option(five, "fx"), row.five) << row.keys;
    EXPECT_EQ(option(five->parts[0], "fx"), row.panel) << row.keys;
    EXPECT_EQ(option(s->lst("scene:3", nullptr), "fx"), row.numbered) << row.keys;
    // Just one row starts with 'n', "ndrnpbp3", and the mode it ends in is its fifth character,
    // 'p'. The other rows stay in the mode of their first key.
    EXPECT_EQ(s->mode, row.keys[0] == 'n' ? row.keys[4] : row.keys[0]) << row.keys;
  }
}

// p mode applies the design effect to the numbered child of each digit 1 to 9, not of 0.
TEST_F(samplelook, thedigitsonetonineapplythedesigneffectinpmode) {
  for (char digit : {'0', '1', '9'}) {
    dossiersample* s = freshloaded();
    const std::string key = std::string("scene:") + digit;
    // Loading enters "scene:0" to "scene:5", so '9' has no child yet and gets a plain one here.
    // Without it the lookup below would have nothing to read the option from.
    if (!s->lst(key.c_str(), nullptr)) s->lst(key.c_str(), new dxscene());
    type(s, (std::string("p") + digit).c_str());
    EXPECT_EQ(option(s->lst(key.c_str(), nullptr), "fx"), digit == '0' ? "(unset)" : designeffect)
        << digit;
  }
}

TEST_F(samplelook, effecttexts) {
  // The texts receive the value the plain alias has at that moment, not a link to it. In
  // "wbnprnwm", b first writes blue to all three, then p and r make the alias red, and it takes
  // the m in w mode to bring the red into the texts.
  const struct {
    const char* keys;
    std::vector<std::pair<const char*, const char*>> texts;
  } rows[] = {
      {"pw", {{"wall:fx", "effect"}, {"floor:fx", "(unset)"}}},
      {"pd", {{"wall:fx", "effect"}}},
      {"prf", {{"floor:fx", "color-red"}, {"wall:fx", "(unset)"}}},
      {"pbm", {{"walk:fx", "color-blue"}}},
      {"pq", {{"wall:fx", "(unset)"}, {"floor:fx", "(unset)"}, {"walk:fx", "(unset)"}}},
      // The fixed command texts of w mode, read with p mode.
      {"wb", {{"wall:fx", "color-blue"}, {"floor:fx", "color-blue"}, {"walk:fx", "color-blue"}}},
      {"wr", {{"wall:fx", "color-red"}, {"floor:fx", "color-red"}, {"walk:fx", "color-red"}}},
      {"wi", {{"wall:fx", "color-id"}, {"floor:fx", "color-id"}, {"walk:fx", "color-id"}}},
      {"wm", {{"wall:fx", "effect"}, {"floor:fx", "effect"}, {"walk:fx", "effect"}}},
      {"wbnprnwm", {{"wall:fx", "color-red"}, {"floor:fx", "color-red"}, {"walk:fx", "color-red"}}},
      {"wx", {{"walk:fx", "color-red"}, {"floor:fx", "color-blue"}, {"wall:fx", "(unset)"}}},
      {"wz", {{"walk:fx", "color-mix"}, {"floor:fx", "color-blue"}, {"wall:fx", "(unset)"}}},
  };
  for (const auto& row : rows) {
    dossiersample* s = freshloaded();
    type(s, row.keys);
    for (const auto& [name, value] : row.texts)
      EXPECT_EQ(text(name), value) << row.keys << " " << name;
    EXPECT_EQ(s->mode, row.keys[0]) << row.keys;
  }
}

// Each fixed command text of w mode ends in w mode and toggles no flag of its own name.
TEST_F(samplelook, thewaterscommandtextsendinwmode) {
  // "wx" and "wz" use the alias as a working value: they set more than one colour on the way, and
  // the alias is left at the last one, blue. They also set "water:env:off" and show the water,
  // which the other four do not.
  const struct {
    const char* keys;
    int envoff;  // the flag "water:env:off"
    std::vector<std::string> shown;
    const char* effect;
  } rows[] = {
      {"wb", 0, {}, "color-blue"},        {"wr", 0, {}, "color-red"},
      {"wi", 0, {}, "color-id"},          {"wm", 0, {}, "effect"},
      {"wx", 1, {"water"}, "color-blue"}, {"wz", 1, {"water"}, "color-blue"},
  };
  for (const auto& row : rows) {
    dossiersample* s = freshloaded();
    type(s, row.keys);
    EXPECT_EQ(s->mode, 'w') << row.keys;
    EXPECT_EQ(flag("water:env:off"), row.envoff) << row.keys;
    // Builds the command's own name, "w:b" for "wb". A 0 means that the name was run as a macro
    // and not toggled as a flag.
    EXPECT_EQ(flag((std::string("w:") + row.keys[1]).c_str()), 0) << row.keys;
    EXPECT_EQ(shown(s), row.shown) << row.keys;
    EXPECT_EQ(s->eq("effect", nullptr), std::string(row.effect)) << row.keys;
    // The command texts replay several characters, but the history holds just the two that were
    // typed.
    EXPECT_STREQ(s->history, row.keys) << "the texts are replayed";
  }
}

TEST_F(samplelook, overlaycommands) {
  const struct {
    const char* keys;
    const char* overlay;
    const char* floor;
    const char* wall;
  } rows[] = {
      {"of", "(unset)", "(unset)", "(unset)"},
      {"ow", "(unset)", "(unset)", "(unset)"},
      {"o0", "nil", "(unset)", "(unset)"},
      {"o0f", "nil", "nil", "nil"},
      {"o5w", "5", "(unset)", "5"},
      {"o1", "1", "(unset)", "(unset)"},
      {"o9", "9", "(unset)", "(unset)"},
      {"oa", "a", "(unset)", "(unset)"},
      {"o3fo7w", "7", "3", "7"},
      {"oq", "(unset)", "(unset)", "(unset)"},
      {"o3x", "3", "(unset)", "(unset)"},  // past 'w'
      {"o3/", "3", "(unset)", "(unset)"},  // below '0'
  };
  for (const auto& row : rows) {
    dossiersample* s = freshloaded();
    type(s, row.keys);
    EXPECT_EQ(text("overlay"), row.overlay) << row.keys;
    EXPECT_EQ(text("overlay:floor"), row.floor) << row.keys;
    EXPECT_EQ(text("overlay:wall"), row.wall) << row.keys;
  }
}

TEST_F(samplelook, theoverlaygoestothefloorbeforethewall) {
  dossiersample* s = freshloaded();
  type(s, "o3");
  records.clear();
  type(s, "f");
  EXPECT_EQ(writes(), (std::vector<std::string>{"overlay:floor=3", "overlay:wall=3"}));
}

// Without "scene:5" a colour is still kept for 'e' and the digits; a letter is never a
// numbered child, even one the host names so.
TEST_F(samplelook, thedesigncolourwithoutthefifthsceneandaletterthatisnodigit) {
  auto* bare = new dossiersample(nullptr);
  for (const char* keys : {"db", "dc"}) {
    type(bare, keys);
    bare->mode = 'n';
  }
  EXPECT_EQ(bare->eq(designeffect.c_str(), nullptr), std::string("color-color"));
  dossiersample* s = freshloaded();
  auto* probe = new dxscene();
  s->lst("scene:q", probe);
  type(s, "dq");
  EXPECT_EQ(option(probe, "fx"), "(unset)");
}

TEST_F(samplelook, texturecommands) {
  // Says where a row's result is read: the "tx" option of a child, the "tx" option of a scene
  // found by its full name, or a shared text.
  enum where { child, registered, shared };
  // The first key is both the mode and the value written, and the second picks the target, so "75"
  // gives "scene:5" the texture "7". In "a3z3" the z does not change the mode, so the second 3
  // writes "a" again. Keys without a target, such as q or the 9 with no child, leave the scenes
  // named here untouched.
  const struct {
    const char* keys;
    where kind;
    const char* name;
    const char* expected;
  } rows[] = {
      {"z4", child, "scene:4", "z"},
      {"a0", child, "scene:0", "a"},
      {"75", child, "scene:5", "7"},
      {"ab", shared, "floor:tx", "a"},
      {"7u", shared, "wall:tx", "7"},
      {"0h", shared, "hall", "0"},
      {"ae", registered, "lecture/eca", "a"},
      {"zv", registered, "lecture/qem", "z"},
      {"af", child, "flag", "a"},
      {"am", child, "morph", "a"},
      {"ak", child, "knot", "a"},
      {"as", child, "spectrum", "a"},
      {"aw", child, "water", "a"},
      {"ax", child, "x", "a"},
      {"aq", child, "x", "(unset)"},
      {"z9", child, "scene:3", "(unset)"},
      {"9k", child, "knot", "9"},
      {"a3z3", child, "scene:3", "a"},
  };
  for (const auto& row : rows) {
    dossiersample* s = freshloaded();
    type(s, row.keys);
    std::string got = row.kind == shared       ? text(row.name)
                      : row.kind == registered ? option(s->sc(row.name, nullptr), "tx")
                                               : option(s->lst(row.name, nullptr), "tx");
    EXPECT_EQ(got, row.expected) << row.keys;
    EXPECT_EQ(s->mode, row.keys[0]) << row.keys;
  }
}

TEST_F(samplelook, walkercommands) {
  // A direction key stores its letter and flips walking, so "gad" stops the walk although the
  // direction is new. An x makes the game the walker and shows it, and a second x undoes both.
  // With a walker, keys that g mode does not use go on to it, as in "gx5k", but a direction key
  // does not, as in "gxa".
  const struct {
    const char* keys;
    int walking;
    char walkdir;
    bool haswalker;
    std::vector<std::string> walkerevents;  // after the walker is made
  } rows[] = {
      {"ga", 1, 'a', false, {}},  {"gaa", 0, 'a', false, {}},
      {"gad", 0, 'd', false, {}}, {"gq", 1, 'q', false, {}},
      {"ge", 1, 'e', false, {}},  {"gw", 1, 'w', false, {}},
      {"gz", 1, 'z', false, {}},  {"g5", 0, 'x', false, {}},
      {"gc", 0, 'x', false, {}},  {"gs", 0, 'x', false, {}},
      {"gr", 0, 'x', false, {}},  {"gx", 0, 'x', true, {}},
      {"gxx", 0, 'x', false, {}}, {"gx5k", 0, 'x', true, {"key 5", "key k"}},
      {"gxa", 1, 'a', true, {}},
  };
  for (const auto& row : rows) {
    dossiersample* s = freshloaded();
    type(s, row.keys);
    EXPECT_EQ(s->walking, row.walking) << row.keys;
    EXPECT_EQ(s->walkdir, std::string(1, row.walkdir)) << row.keys;
    EXPECT_EQ(s->walker, row.haswalker ? game : nullptr) << row.keys;
    // The game is hidden, with exclude() at 1, exactly when it is not the walker.
    EXPECT_EQ(game->exclude(), row.haswalker ? 0 : 1) << row.keys;
    EXPECT_EQ(game->events, row.walkerevents) << row.keys;
    EXPECT_EQ(s->mode, 'g') << row.keys;
  }
  // Not loaded on purpose: loading makes a run of its own, which would leave "exec" set. Here the
  // text "0" can only come from the run that c starts.
  auto* unloaded = new dossiersample(nullptr);
  type(unloaded, "gc");
  EXPECT_STREQ(unloaded->opt("exec", nullptr), "0") << "c runs the undefined f:0, and nothing";
  dossiersample* s = freshloaded();
  type(s, "gs");
  EXPECT_EQ(flag("shoot"), 1);
  // Two toggles end at 0 and a third gives 1, so the flag started at 0 and r flips it rather than
  // setting it.
  type(s, "rr");
  EXPECT_EQ(flag("radar"), 0);
  type(s, "r");
  EXPECT_EQ(flag("radar"), 1);
}

TEST_F(samplelook, thenestedgamemacroendsingmodewiththegameaswalker) {
  dossiersample* s = loaded();
  // The macro behind g replays "ncx", which starts a nested run, and then "ngx". That last part
  // has to come after the nested run, since it enters g mode and makes the game the walker.
  type(s, "cg");
  EXPECT_EQ(s->mode, 'g');
  EXPECT_EQ(s->walker, game);
  EXPECT_EQ(shown(s), std::vector<std::string>{"game"});
  EXPECT_EQ(s->iopt("exec", 0), 0);
  EXPECT_EQ(flag("character"), 0) << "c:x ran inside";
}

TEST_F(samplelook, restartcommands) {
  dossiersample* s = loaded();
  auto* notnumbered = new dxscene();  // "scene:" and a character that is not a digit
  s->lst("scene:q", notnumbered);
  host::clock(6.0);
  // The 3 restarts "scene:3" at the clock's 6.0 with length 10.0. The 9 finds no child and must do
  // nothing, and q has a child under "scene:q" so that the digit check, not a failed lookup, is
  // what holds it back.
  type(s, "i3i9q");
  dxscene* three = s->lst("scene:3", nullptr);
  EXPECT_EQ(three->runstart, 6.0);
  EXPECT_EQ(three->runlength, 10.0);
  EXPECT_EQ(s->lst("scene:4", nullptr)->runlength, 0.0);
  EXPECT_EQ(notnumbered->runlength, 0.0) << "only a digit restarts a child";
}

}  // namespace
