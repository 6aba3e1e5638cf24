// Shared settings, formatted text, keys and the text helpers.
#include <cstring>
#include <string>

#include "lumo/handler.h"
#include "platform/winapi.h"
#include "support/hostfixture.h"

namespace {

using shared = hostfixture;

TEST_F(shared, integersettings) {
  EXPECT_EQ(dxscene::ds("z", -1), 0);
  dxscene::ds("z", 1);
  EXPECT_EQ(dxscene::ds("z", -1), 1);
  dxscene::ds("z", 0);
  EXPECT_EQ(dxscene::ds("z", -1), 0);
  dxscene::ds("y", -2);  // only -1 reads: other negative values are written
  EXPECT_EQ(dxscene::ds("y", -1), -2);
  ASSERT_EQ(records.of<dsof>().size(), 3u);
  EXPECT_EQ(records.of<dsof>()[1].value, 0);
}

TEST_F(shared, textsettingsarecopiesandnullreads) {
  EXPECT_EQ(dxscene::cm("last", nullptr), nullptr);
  char text[] = "abc";
  dxscene::cm("last", text);
  // Changing the caller's buffer after the write shows that the setting holds its own copy.
  text[0] = 'x';
  EXPECT_STREQ(dxscene::cm("last", nullptr), "abc");
  const char* stored = dxscene::cm("last", nullptr);
  dxscene::cm("other", "q");
  EXPECT_STREQ(stored, "abc") << "a text stays valid until its own entry changes";
  ASSERT_EQ(records.of<cmof>().size(), 2u);
  EXPECT_EQ(records.of<cmof>()[0].value, "abc");
}

TEST_F(shared, formattedtextkeepsthreeresultsandcutslongoutput) {
  const char* a = dxscene::fm("lecture/%s", "imm");
  const char* b = dxscene::fm("text/%s", "imm");
  const char* c = dxscene::fm("slides/%s", "imm");
  // All three results are compared only after the third call, so formatting into one shared buffer
  // would fail here.
  EXPECT_STREQ(a, "lecture/imm");
  EXPECT_STREQ(b, "text/imm");
  EXPECT_STREQ(c, "slides/imm");
  std::string longtext(100000, 'q');
  const char* cut = dxscene::fm("%s", longtext.c_str());
  EXPECT_EQ(std::strlen(cut), static_cast<size_t>(dxscene::fmlength - 1));
}

TEST_F(shared, wsprintfisboundedlikethepatform) {
  std::string longtext(100000, 'v');
  char* line = dxscene::_key(nullptr);
  dxscene::_ctrl(1);  // the host's state just after the key line
  int written = wsprintfA(line, "%s: %s", "key", longtext.c_str());
  EXPECT_EQ(written, wsprintfcut);
  // One place of the limit goes to the terminator, and the return value is the cut marker, not a
  // length.
  EXPECT_EQ(std::strlen(line), static_cast<size_t>(wsprintfmax - 1));
  EXPECT_EQ(dxscene::_ctrl(-1), 1) << "nothing was written past the key line";
  char title[12];
  EXPECT_EQ(wsprintfA(title, "qem_morph"), 9);
  EXPECT_STREQ(title, "qem_morph");
}

TEST_F(shared, controlkeyandkeyline) {
  EXPECT_EQ(dxscene::_ctrl(-1), 0);
  dxscene::_ctrl(1);
  EXPECT_NE(dxscene::_ctrl(-1), 0);
  dxscene::_ctrl(0);
  EXPECT_EQ(dxscene::_ctrl(-1), 0);
  dxscene::_key("key: a");
  EXPECT_STREQ(dxscene::_key(nullptr), "key: a");
}

TEST_F(shared, checkandinstring) {
  EXPECT_NE(dxscene::check("key", "a", "key", "a"), 0);
  // Both the kind and the whole value must match; a shared beginning is not enough.
  EXPECT_EQ(dxscene::check("key", "ab", "key", "a"), 0);
  EXPECT_EQ(dxscene::check("arrow", "a", "key", "a"), 0);
  EXPECT_NE(dxscene::instring('z', "az0123456789"), 0);
  EXPECT_EQ(dxscene::instring('b', "az0123456789"), 0);
  // A plain strchr would find the terminator and report a match.
  EXPECT_EQ(dxscene::instring('\0', "az"), 0) << "the terminator is not in the set";
}

TEST_F(shared, unquote) {
  EXPECT_EQ(handler::unquote(nullptr), nullptr);
  EXPECT_STREQ(handler::unquote("\"camera field test\""), "camera field test");
  EXPECT_STREQ(handler::unquote("plain"), "plain");
  // A lone quote cannot be both the opening and the closing one, so it stays.
  EXPECT_STREQ(handler::unquote("\""), "\"");
  EXPECT_STREQ(handler::unquote("\"\""), "");
  EXPECT_STREQ(handler::unquote("\"open"), "\"open");
}

TEST_F(shared, argbpacksfourcomponents) {
  // 120 is 0x78, and alpha takes the top byte.
  EXPECT_EQ(dxscene::argb(255, 255, 120, 120), 0xffff7878u);
  EXPECT_EQ(dxscene::argb(255, 145, 125, 125), 0xff917d7du);
}

// A reset forgets the session before it: the shared settings, the key line and Control, the
// main scene, the active capture source and the sources, the textures bound and registered,
// and who listened.
TEST_F(shared, aresetforgetsthesessionbeforeit) {
  dxscene::ds("flip", 1);
  dxscene::cm("overlay", "nil");
  dxscene::_key("x:1");
  dxscene::_ctrl(1);
  dxscene::_main(new dxscene());
  host::capture("capture/screen");
  host::capture("capture/camera");
  dxscene::_active(1);
  IDirect3DTexture9* a = host::texture("a");
  ASSERT_NE(a, nullptr);
  host::device()->SetTexture(0, a);
  recordlog before;
  listen(&before);
  host::reset();
  EXPECT_EQ(dxscene::ds("flip", -1), 0);
  EXPECT_EQ(dxscene::cm("overlay", nullptr), nullptr);
  EXPECT_STREQ(dxscene::_key(nullptr), "");
  EXPECT_EQ(dxscene::_ctrl(-1), 0);
  EXPECT_EQ(dxscene::_main(nullptr), nullptr);
  EXPECT_EQ(dxscene::_active(-1), 0);
  EXPECT_EQ(host::capturecount(), 0);
  IDirect3DBaseTexture9* bound = a;
  host::device()->GetTexture(0, &bound);
  EXPECT_EQ(bound, nullptr);
  EXPECT_EQ(dxscene::tx("a", nullptr), nullptr) << "no texture registered any more";
  EXPECT_EQ(host::texture(nullptr), nullptr);
  EXPECT_FALSE(host::resetdevice()) << "no real device here: nothing to reset";
  dxscene::ds("flip", 1);
  EXPECT_TRUE(before.all.empty()) << "the listener before the reset hears nothing after it";
}

// The host's slots for the text scenes and the capture sources: a scene given replaces one, a
// capture source may be set at any place on, a negative place holds none; flags are on when
// they are not 0, negative too, and only -1 reads.
TEST_F(shared, textscenesandcapturesourcesandflags) {
  auto* small = new dxscene();
  auto* large = new dxscene();
  auto* plain = new dxscene();
  EXPECT_EQ(dxscene::_small(small), small);
  EXPECT_EQ(dxscene::_large(large), large);
  EXPECT_EQ(dxscene::_plain(plain), plain);
  EXPECT_EQ(dxscene::_small(nullptr), small);
  EXPECT_EQ(dxscene::_large(nullptr), large);
  EXPECT_EQ(dxscene::_plain(nullptr), plain);
  IDirect3DTexture9* a = host::texture("a");
  IDirect3DTexture9* b = host::texture("b");
  EXPECT_EQ(dxscene::_captures(2, a), a);
  EXPECT_EQ(dxscene::_captures(2, nullptr), a);
  EXPECT_EQ(dxscene::_captures(1, nullptr), nullptr);
  EXPECT_EQ(dxscene::_captures(3, nullptr), nullptr);
  EXPECT_EQ(dxscene::_captures(0, b), b);
  EXPECT_EQ(dxscene::_captures(2, nullptr), a) << "setting another place keeps this one";
  EXPECT_EQ(dxscene::_captures(-1, b), nullptr);
  EXPECT_EQ(dxscene::_captures(0, nullptr), b);
  EXPECT_EQ(host::capturecount(), 3);
  EXPECT_EQ(dxscene::_active(-2), -2);
  EXPECT_EQ(dxscene::_active(-1), -2);
  EXPECT_EQ(dxscene::_ctrl(-2), 1);
  EXPECT_EQ(dxscene::_ctrl(-1), 1);
  EXPECT_EQ(dxscene::instring('\xEB', "a\xEB"), 1) << "an 8-bit letter is a character too";
}

// A formatted text without a format is empty, whatever its place in the ring held before.
TEST_F(shared, formattedtextwithoutaformatisempty) {
  for (int i = 0; i < dxscene::fmring; ++i) dxscene::fm("%s", "old");
  for (int i = 0; i < dxscene::fmring; ++i) EXPECT_STREQ(dxscene::fm(nullptr), "");
}

}  // namespace
