// A scene's option stores, aliases, vector options and named sub-scenes.
#include "support/hostfixture.h"

namespace {

// Gives each test a new scene, so that no option set on one test's scene is read in another.
class options : public hostfixture {
 protected:
  void SetUp() override {
    // This override replaces the base's SetUp, so it must call it itself, before a scene is made
    // in the host.
    hostfixture::SetUp();
    scene = new dxscene();
  }
  dxscene* scene = nullptr;
};

TEST_F(options, textandintegeroptionsshareonestore) {
  EXPECT_EQ(scene->opt("n", nullptr), nullptr);
  EXPECT_EQ(scene->iopt("n", 0), 0);
  scene->iopt("n", 5);
  EXPECT_STREQ(scene->opt("n", nullptr), "5");
  // A second argument of 0 makes iopt read, so a stored 0 has to be written as text through opt.
  scene->opt("n", "0");
  EXPECT_EQ(scene->iopt("n", 0), 0);
  scene->opt("n", "-12");
  EXPECT_EQ(scene->iopt("n", 0), -12);
  scene->opt("n", "a");
  EXPECT_EQ(scene->iopt("n", 0), 0) << "a text that is not a number reads 0";
}

// A number out of range stops at the nearer end and does not wrap: 2147483648 reads as 2147483647.
// Digits before other text still count, so "12abc" reads 12.
TEST_F(options, anintegeroptionbeyondtheintrangereadsasthenearestint) {
  const struct {
    const char* text;
    int read;
  } rows[] = {
      {"2147483647", 2147483647},
      {"2147483648", 2147483647},
      {"99999999999", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"-2147483649", -2147483647 - 1},
      {"-99999999999999999999999", -2147483647 - 1},
      {"12abc", 12},
  };
  for (const auto& row : rows) {
    scene->opt("n", row.text);
    EXPECT_EQ(scene->iopt("n", 0), row.read) << row.text;
  }
}

TEST_F(options, optstoresacopy) {
  char text[] = "first";
  scene->opt("t", text);
  // Had opt kept the pointer, the read below would give "First".
  text[0] = 'F';
  EXPECT_STREQ(scene->opt("t", nullptr), "first");
}

// A text the host hands out stays in place while other options and aliases are added.
TEST_F(options, atextstaysvaliduntilitsownentrychanges) {
  const char* first = scene->opt("first", "1");
  const char* alias = scene->eq("a", "b");
  for (int i = 0; i < 100; ++i) {
    // fm hands its buffers out again with other texts, so the store has to go by the text of a
    // name and not by its address.
    scene->opt(dxscene::fm("option %d", i), "x");
    scene->eq(dxscene::fm("key %d", i), "y");
  }
  // EXPECT_EQ compares the addresses and EXPECT_STREQ the characters: the text must neither move
  // nor change.
  EXPECT_EQ(scene->opt("first", nullptr), first);
  EXPECT_STREQ(first, "1");
  EXPECT_EQ(scene->eq("a", nullptr), alias);
  EXPECT_STREQ(alias, "b");
}

// Checked both ways: set by popt and read by sc, then set by sc and read by popt.
TEST_F(options, pointeroptionsandsubscenesshareonestore) {
  auto* slides = new dxscene();
  scene->popt("slides", slides);
  EXPECT_EQ(scene->sc("slides", nullptr), slides);
  auto* other = new dxscene();
  scene->sc("other", other);
  EXPECT_EQ(scene->popt("other", nullptr), other);
}

TEST_F(options, subscenesfallbacktotheregistryandscrlooksthereonly) {
  auto* registered = new dxscene();
  dvscene::declare("qem/trio", registered, 0);
  auto* own = new dxscene();
  EXPECT_EQ(scene->sc("qem/trio", nullptr), registered);
  scene->sc("qem/trio", own);
  EXPECT_EQ(scene->sc("qem/trio", nullptr), own) << "the scene's own store comes first";
  // Setting the scene's own entry has left the registered scene of that name as it was.
  EXPECT_EQ(dxscene::scr("qem/trio", nullptr), registered);
  EXPECT_EQ(scene->sc("missing", nullptr), nullptr);
}

TEST_F(options, anunsetaliasisthekeyitself) {
  const char* key = "x:w";
  // Compares pointers: an unset key comes back as the very address passed in.
  EXPECT_EQ(scene->eq(key, nullptr), key);
  scene->eq(key, "water");
  EXPECT_STREQ(scene->eq(key, nullptr), "water");
  // An empty alias counts as set, so it reads as "" and does not fall back to the key.
  scene->eq(key, "");
  EXPECT_STREQ(scene->eq(key, nullptr), "");
}

TEST_F(options, vectoroptions) {
  struct row {
    const char* text;
    int read;
    float x, y, z;
  };
  // A vector needs "<", three numbers parted by commas, and ">". Blanks may stand around each
  // part, and what follows ">" is ignored. Any other shape reads as 0 with all three numbers 0, so
  // "<1,2>" does not leave 1 and 2 behind.
  const row rows[] = {
      {"<0.3,0.3,0.3>", 1, 0.3f, 0.3f, 0.3f},
      {"<-0.5,0.4,-0.800000>", 1, -0.5f, 0.4f, -0.8f},
      {" < 1 , 2 , 3 > ", 1, 1, 2, 3},
      {"<1,2>", 0, 0, 0, 0},
      {"1,2,3", 0, 0, 0, 0},
      {"<1,2,3", 0, 0, 0, 0},
      {"", 0, 0, 0, 0},
      {"<a,b,c>", 0, 0, 0, 0},
      {"<+1,2e1,-.5>", 1, 1, 20, -0.5f},
      {"\t<1\n,\t2 ,3\n>", 1, 1, 2, 3},
      {"<1,2,3>tail", 1, 1, 2, 3},
      {"<1,2,3 x>", 0, 0, 0, 0},
      {"<1,,3>", 0, 0, 0, 0},
      {"<1;2;3>", 0, 0, 0, 0},
  };
  for (const row& r : rows) {
    scene->opt("v", r.text);
    // Starting from 9 shows that a failed read writes zeros and does not just leave the variables
    // alone.
    float x = 9, y = 9, z = 9;
    EXPECT_EQ(scene->f3val("v", x, y, z), r.read) << r.text;
    EXPECT_FLOAT_EQ(x, r.x) << r.text;
    EXPECT_FLOAT_EQ(y, r.y) << r.text;
    EXPECT_FLOAT_EQ(z, r.z) << r.text;
  }
  float x = 9, y = 9, z = 9;
  EXPECT_EQ(scene->f3val("unset", x, y, z), 0);
  EXPECT_EQ(x + y + z, 0.0f);
}

TEST_F(options, processappliesnamevalueitems) {
  // Four items but a count of 3, as "=skip" has no name. The quotes keep the blank of "a b" inside
  // one item and stay in the stored value.
  EXPECT_EQ(scene->process("fx=color-red  text=\"a b\" flag =skip"), 3);
  EXPECT_STREQ(scene->opt("fx", nullptr), "color-red");
  EXPECT_STREQ(scene->opt("text", nullptr), "\"a b\"");
  EXPECT_STREQ(scene->opt("flag", nullptr), "1") << "an item without '=' is a flag";
  EXPECT_EQ(scene->opt("", nullptr), nullptr) << "an item without a name sets nothing";
  EXPECT_EQ(scene->process(nullptr), 0);
}

// Blanks before, between and after the items (spaces, tabs, newlines) separate them and count
// for nothing; any other byte, a control byte too, belongs to its item.
TEST_F(options, processskipsblanksaroundtheitems) {
  EXPECT_EQ(scene->process(" \t\nwall=a\x01b \n tx=2\t \n"), 2);
  EXPECT_STREQ(scene->opt("wall", nullptr), "a\x01b");
  EXPECT_STREQ(scene->opt("tx", nullptr), "2");
  EXPECT_EQ(scene->opt("", nullptr), nullptr);
  EXPECT_EQ(scene->process(" \t "), 0);
  // The quotes stay part of the name too, so it is read back with them.
  EXPECT_EQ(scene->process("\"a b\"=c"), 1) << "a quote that opens the item holds its blank";
  EXPECT_STREQ(scene->opt("\"a b\"", nullptr), "c");
}

TEST_F(options, nullandemptynamesareharmless) {
  EXPECT_EQ(scene->opt(nullptr, nullptr), nullptr);
  EXPECT_EQ(scene->opt(nullptr, "x"), nullptr);
  EXPECT_EQ(scene->iopt(nullptr, 0), 0);
  // With no name nothing is stored, yet iopt hands back the value it was given.
  EXPECT_EQ(scene->iopt(nullptr, 3), 3);
  EXPECT_EQ(scene->popt(nullptr, nullptr), nullptr);
  EXPECT_EQ(scene->eq(nullptr, nullptr), nullptr);
  EXPECT_EQ(scene->sc(nullptr, nullptr), nullptr);
  EXPECT_EQ(scene->lst(nullptr, nullptr), nullptr);
  EXPECT_EQ(scene->lst(nullptr, new dxscene()), nullptr) << "no key, no child entered";
  // For exclude -1 is a value to set, while for ds it asks for a read; exclude reads when called
  // without an argument.
  EXPECT_EQ(scene->exclude(-1), 1) << "a flag is on when it is not 0, negative too";
  EXPECT_EQ(scene->exclude(), 1);
  EXPECT_EQ(scene->exclude(0), 0);
  // Neither call of lst with a null key has added an entry.
  EXPECT_EQ(scene->children.size(), 0u);
  EXPECT_EQ(scene->lst("", nullptr), nullptr);
  // Left unset on purpose, as only the returned 0 is checked here.
  float x, y, z;
  EXPECT_EQ(scene->f3val(nullptr, x, y, z), 0);
  EXPECT_EQ(dxscene::ds(nullptr, -1), 0);
  EXPECT_EQ(dxscene::cm(nullptr, nullptr), nullptr);
  EXPECT_EQ(dxscene::scr(nullptr, nullptr), nullptr);
  EXPECT_EQ(dxscene::tx(nullptr, nullptr), nullptr);
  EXPECT_EQ(dxscene::check(nullptr, "a", "key", "a"), 0);
  EXPECT_EQ(dxscene::instring('a', nullptr), 0);
}

}  // namespace
