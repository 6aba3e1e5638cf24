// The sample dossier's macro runs.
#include <string>
#include <vector>

#include "sample_fixture.h"

namespace {

using samplemacros = samplefixture;

TEST_F(samplemacros, whatarunreplays) {
  const struct {
    const char* name;
    const char* replayed;
    char mode;  // afterwards, from mode 'n'
  } rows[] = {
      {"nran", "nran", 'n'},  // a command text runs its own characters
      {"c:r", "nranc", 'c'},  // an alias runs its value
      {"c:q", "", 'n'},       // an undefined c-mode key comes back as itself: its ':' stops it
      {"f:0", "", 'n'},       // the g mode's undefined key
      {"x", "", 'n'},         // one character never runs
      {"b:p", "", 'n'},       // the empty text
      {"nx", "nx", 'x'},      // replayed characters change the mode
      {":pxmbf:w", ":pxmbf:w", 'w'},
      {"x.", "x.", 'x'},        // a second character below ':'
      {"\xE9n", "\xE9n", 'n'},  // bytes above 127, first and second
      {"x\xE9", "x\xE9", 'x'},
      {"cqn", "cqn", 'n'},  // "c:q" runs nothing, and the depth is restored after it all the same
  };
  for (const auto& row : rows) {
    auto* s = new spiedsample();
    EXPECT_EQ(s->execute(row.name), 0) << row.name;
    EXPECT_EQ(s->values, row.replayed) << row.name;
    EXPECT_EQ(s->mode, row.mode) << row.name;
    EXPECT_EQ(s->iopt("exec", 0), 0) << row.name;
    EXPECT_STREQ(s->opt("exec", nullptr), "0") << row.name << ": restored by its text";
    for (int depth : s->depths) EXPECT_EQ(depth, 1) << row.name;
  }
}

TEST_F(samplemacros, anullnamedoesnothingatall) {
  auto* s = new spiedsample();
  EXPECT_EQ(s->execute(nullptr), 0);
  EXPECT_EQ(s->macros(nullptr), 0) << "null fills the table again";
  EXPECT_EQ(s->opt("exec", nullptr), nullptr);
  EXPECT_TRUE(s->values.empty());
}

TEST_F(samplemacros, macroswithatextisarun) {
  auto* s = new spiedsample();
  dxscene::ds("z", 0);
  s->eq("c:r", "nx");
  EXPECT_EQ(s->macros("nx"), 0);
  EXPECT_EQ(s->values, "nx");
  EXPECT_EQ(s->mode, 'x');
  EXPECT_EQ(dxscene::ds("z", -1), 0) << "the table is not filled again";
  EXPECT_STREQ(s->eq("c:r", nullptr), "nx");
}

TEST_F(samplemacros, anestedrunraisesthedepthandrestoresit) {
  auto* s = new spiedsample();
  s->execute("c:g");
  EXPECT_EQ(s->values, std::string("ncx") + "nranbclwnf0nvanc" + "ngx");
  std::vector<int> expected(3, 1);
  expected.insert(expected.end(), 16, 2);
  expected.insert(expected.end(), 3, 1);
  EXPECT_EQ(s->depths, expected);
  EXPECT_EQ(s->iopt("exec", 0), 0);
  EXPECT_EQ(s->mode, 'g');
}

TEST_F(samplemacros, adepthotherthan0isrestoredasitwas) {
  auto* s = new spiedsample();
  s->iopt("exec", 4);
  s->execute("nx");
  EXPECT_EQ(s->depths, (std::vector<int>{5, 5}));
  EXPECT_STREQ(s->opt("exec", nullptr), "4");
}

TEST_F(samplemacros, adepthattheintlimitsstaysinrange) {
  // The largest depth cannot be raised: it stays the largest for the run and after it.
  const struct {
    const char* set;
    int during, after;
  } rows[] = {{"2147483646", 2147483647, 2147483646},
              {"2147483647", 2147483647, 2147483647},
              {"99999999999", 2147483647, 2147483647},
              {"-2147483648", -2147483647, -2147483647 - 1}};
  for (const auto& row : rows) {
    auto* s = new spiedsample();
    s->opt("exec", row.set);
    s->execute("nx");
    EXPECT_EQ(s->depths, (std::vector<int>{row.during, row.during})) << row.set;
    EXPECT_EQ(s->iopt("exec", 0), row.after) << row.set;
  }
}

TEST_F(samplemacros, replayedcharactersneverreachthehistory) {
  auto* s = new dossiersample(nullptr);
  type(s, "xw:");
  s->execute("nbx");
  EXPECT_EQ(s->mode, 'b');
  EXPECT_STREQ(s->history, "xw:");
  EXPECT_EQ(s->historylen, 3);
  EXPECT_EQ(s->lastkey, ':');
}

}  // namespace
