// The sample's mode from what it publishes, and a mode's help from the scene's alias table.
#include "player/front/modehelp.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "player/run/session.h"
#include "support/hostfixture.h"

namespace {

// The mode that "meta:c" tells: the character, or no mode for "-" and ":".
TEST(modeofmeta, readsthemodethatthescenepublishes) {
  const struct {
    std::optional<std::string> metac;
    std::optional<char> mode;
  } rows[] = {{"x", 'x'}, {":", 'n'},           {"-", 'n'},        {"7", '7'},
              {"", {}},   {"xy", std::nullopt}, {std::nullopt, {}}};
  for (const auto& row : rows)
    EXPECT_EQ(modeofmeta(row.metac), row.mode) << row.metac.value_or("unset");
}

// The mode after the last key, from what the scene published as that key reached it: the mode
// the key found ("meta:c") and the key ("meta:o").
TEST(modeafter, isthemodethatakeychoseinnomode) {
  const struct {
    const char* what;
    std::optional<std::string> metac, metao;
    bool plain;
    std::optional<char> mode;
  } rows[] = {
      {"a letter in no mode chooses its mode", ":", "x", true, 'x'},
      {"a digit too", ":", "7", true, '7'},
      {"n leaves the mode", "-", "n", true, 'n'},
      {"so do : and ;", ":", ";", true, 'n'},
      {"a command keeps the mode", "x", "w", true, 'x'},
      {"space in a mode ends it (its meta:o is s)", ":", "s", false, 'n'},
      {"an arrow in no mode chooses none (meta:o u)", ":", "u", false, 'n'},
      {"the NUL of an empty key chooses no mode that has a name", ":", "", true, 'n'},
      {"no meta:c, no mode", std::nullopt, "x", true, std::nullopt},
  };
  for (const auto& row : rows)
    EXPECT_EQ(modeafter(row.metac, row.metao, row.plain), row.mode) << row.what;
  EXPECT_TRUE(plainkey("key", "x"));
  EXPECT_FALSE(plainkey("key", "space"));
  EXPECT_FALSE(plainkey("arrow", "u"));
}

class modehelptest : public hostfixture {
 protected:
  void SetUp() override {
    hostfixture::SetUp();
    scene = new dxscene();
    dxscene::_main(scene);
    scene->eq("x:w", "water");
    scene->eq("x:k", "knot");
    scene->eq("b:a", "alternate");  // b mode takes 'a' itself
    scene->eq("b:p", "");
    scene->eq("e:w", "wall");  // e is no mode of the sample
  }
  bool lists(char mode, const std::string& item) {
    std::vector<std::string> items = modehelp(mode, session::alias);
    return std::find(items.begin(), items.end(), item) != items.end();
  }
  dxscene* scene = nullptr;
};

TEST_F(modehelptest, namesthecharactersbytheiraliases) {
  std::vector<std::string> x = modehelp('x', session::alias);
  EXPECT_EQ(x.front(), "mode x: show or hide a child");
  EXPECT_TRUE(lists('x', "w=water"));
  EXPECT_TRUE(lists('x', "k=knot"));
  EXPECT_TRUE(lists('x', "v also restarts the slides"));
  EXPECT_EQ(x.back(), "n : ; space leave");
  EXPECT_EQ(x.size(), 5u);  // nothing for the characters without an alias
}

TEST_F(modehelptest, leavesoutthealiasesthatthemodedoesnotread) {
  EXPECT_TRUE(lists('b', "a=displace:a"));
  EXPECT_FALSE(lists('b', "a=alternate"));
  EXPECT_TRUE(lists('b', "p="));  // an empty alias is one
  EXPECT_EQ(
      modehelp('e', session::alias),
      (std::vector<std::string>{"mode e: no commands, keys go to the scene", "n : ; space leave"}));
}

TEST_F(modehelptest, tellsthemodesinnomode) {
  std::vector<std::string> n = modehelp('n', session::alias);
  EXPECT_EQ(n.front(), "no mode: a character chooses one");
  EXPECT_TRUE(lists('n', "x show/hide"));
  EXPECT_FALSE(lists('n', "n : ; space leave"));
  EXPECT_TRUE(lists('7', "w=water"));  // a texture mode
}

}  // namespace
