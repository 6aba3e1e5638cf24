// Interned names: a name's number is remembered by the address of its text, which counts only
// while the text there is still that name.
#include "lumo/names.h"

#include <cstring>

#include "support/hostfixture.h"

namespace {

using names = hostfixture;

TEST_F(names, thesametextisthesamenamewhereveritstands) {
  char copy[] = "alternate";
  EXPECT_EQ(nameof("alternate"), nameof(copy));
  EXPECT_NE(nameof("alternate"), nameof("alternate:off"));
  EXPECT_STREQ(nametext(nameof(copy)), "alternate");
  EXPECT_NE(nametext(nameof(copy)), copy) << "the name keeps a text of its own";
}

TEST_F(names, abufferwhosetextchangesreadsthenewname) {
  char buffer[] = "alpha";
  const nameid alpha = nameof(buffer);
  std::strcpy(buffer, "beta");
  const nameid beta = nameof(buffer);
  EXPECT_NE(beta, alpha);
  EXPECT_STREQ(nametext(beta), "beta");
  std::strcpy(buffer, "alpha");
  EXPECT_EQ(nameof(buffer), alpha);
  buffer[3] = '\0';  // "alp": a text cut short at the same address is another name too
  EXPECT_STREQ(nametext(nameof(buffer)), "alp");
}

// The stores keyed by name read the name a buffer holds now, not the one it held when it was
// last passed: options, aliases, shared settings, children, registered scenes and textures.
// Bytes above 0x7F are compared as bytes too: a buffer whose text changes after an 8-bit letter
// reads the new name.
TEST_F(names, abufferthatchangesafteran8bitletterreadsthenewname) {
  char buffer[] =
      "\xEB"
      "ffect";
  const nameid first = nameof(buffer);
  buffer[1] = 'g';
  const nameid second = nameof(buffer);
  EXPECT_NE(second, first);
  EXPECT_STREQ(nametext(second),
               "\xEB"
               "gfect");
}

TEST_F(names, everystorereadsthenameabufferholdsnow) {
  auto* scene = new dxscene();
  auto* child = new dxscene();
  auto* registered = new dxscene();
  char name[] = "one";
  scene->opt(name, "1");
  scene->eq(name, "first");
  dxscene::ds(name, 1);
  dxscene::cm(name, "first");
  scene->lst(name, child);
  dvscene::declare(name, registered, 0);
  IDirect3DTexture9* texture = host::texture(name);
  std::strcpy(name, "two");
  EXPECT_EQ(scene->opt(name, nullptr), nullptr);
  EXPECT_EQ(scene->iopt(name, 0), 0);
  EXPECT_EQ(scene->eq(name, nullptr), name);
  EXPECT_EQ(dxscene::ds(name, -1), 0);
  EXPECT_EQ(dxscene::cm(name, nullptr), nullptr);
  EXPECT_EQ(scene->lst(name, nullptr), nullptr);
  EXPECT_EQ(dxscene::scr(name, nullptr), nullptr);
  EXPECT_EQ(dxscene::tx(name, nullptr), nullptr);
  std::strcpy(name, "one");
  EXPECT_STREQ(scene->opt(name, nullptr), "1");
  EXPECT_STREQ(scene->eq(name, nullptr), "first");
  EXPECT_EQ(dxscene::ds(name, -1), 1);
  EXPECT_STREQ(dxscene::cm(name, nullptr), "first");
  EXPECT_EQ(scene->lst(name, nullptr), child);
  EXPECT_EQ(dxscene::scr(name, nullptr), registered);
  EXPECT_EQ(dxscene::tx(name, nullptr), texture);
}

// The plug-ins name shared flags with fm ("run:%c"), whose ring of buffers hands the same
// address out again with another text.
TEST_F(names, theformattedtextsringreadseachnameanew) {
  for (char c = 'a'; c <= 'z'; ++c) dxscene::ds(dxscene::fm("run:%c", c), c);
  for (char c = 'a'; c <= 'z'; ++c) EXPECT_EQ(dxscene::ds(dxscene::fm("run:%c", c), -1), c) << c;
}

// An alias's text is rewritten in its own room: a name read from it follows the new text.
TEST_F(names, analiasrewritteninplacenamesthenewtext) {
  auto* scene = new dxscene();
  const char* flag = scene->eq("x:w", "water:off");
  dxscene::ds(flag, 1);
  EXPECT_EQ(scene->eq("x:w", "water:env"), flag) << "rewritten in its own room";
  EXPECT_EQ(dxscene::ds(flag, -1), 0);
  EXPECT_EQ(dxscene::ds("water:off", -1), 1);
}

TEST_F(names, theoptionsthehostreadsarenamedbyanytextofthesamename) {
  auto* scene = new dxscene();
  char hide[] = "hide";
  scene->opt(hide, "1");
  EXPECT_TRUE(scene->leftout());
  std::strcpy(hide, "hid");
  scene->opt(hide, "0");
  EXPECT_TRUE(scene->leftout()) << "another name, \"hide\" is still 1";
}

// A reset forgets the names of the host before it, but not the host's own.
TEST_F(names, aresetforgetsallbutthehostsownnames) {
  const nameid hide = nameof("hide");
  nameof("a name of this host");
  const nameid count = namecount();
  host::reset();
  EXPECT_EQ(nameof("hide"), hide);
  EXPECT_LT(namecount(), count);
  EXPECT_EQ(nameof("a name of this host"), nameid{hostnames}) << "numbered anew, first";
  EXPECT_EQ(dxscene::ds("a name of this host", -1), 0);
}

}  // namespace
