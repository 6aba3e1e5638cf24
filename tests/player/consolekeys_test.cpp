// The console's keyboard: getch codes, one after another, to event pairs and actions.
#include "player/console/consolekeys.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using type = keyaction::type;

// One keymap takes all the codes of a row, so what an earlier code leaves behind (an Escape, the
// hold of F7, the first byte of a UTF-8 pair) acts on the last one, whose action the other fields
// describe. Rows whose action is not an event leave kind and value empty.
struct keycase {
  const char* what;
  std::vector<int> codes;  // the codes in order; the last one's action is checked
  type action;
  const char* kind;
  const char* value;
  bool control;
  // Only controlup and unbound give it; the other rows pass an empty name.
  const char* name = "";  // ncurses's keyname of the last code
};

void PrintTo(const keycase& k, std::ostream* out) {
  *out << k.what;
}

class keys : public ::testing::TestWithParam<keycase> {};

TEST_P(keys, givetheirpairoraction) {
  const keycase& k = GetParam();
  keymap map;
  keyaction a;
  // Each pass overwrites a, so only the last action is checked: for F7 then '3', the holdcontrol
  // of the first pass is dropped and the second gives key 3 with control.
  for (size_t i = 0; i < k.codes.size(); ++i)
    a = map.take(k.codes[i], i + 1 == k.codes.size() ? k.name : "");
  EXPECT_EQ(a.what, k.action);
  EXPECT_EQ(a.kind, k.kind);
  EXPECT_EQ(a.value, k.value);
  EXPECT_EQ(a.control, k.control);
  // No row may end with control still held: controlreturn uses the hold up, and in controlletgo
  // the second F7 lets go of it.
  EXPECT_FALSE(map.controlheld());
}

// Control bytes 1 and 26 are 'a' and 'z' with control, but 8, 9, 10 and 13 are back, tab and
// return. In latin1, 0xc3 0xab joins to (3 << 6) | 0x2b = 0xeb; 0xc2 0x85 joins to 0x85, a control
// code, and gives nothing. The 'x' after a lone 0xc3 is lost with it, whereas after Escape an 'x'
// is typed as itself.
INSTANTIATE_TEST_SUITE_P(
    cases, keys,
    ::testing::Values(
        keycase{"character", {'x'}, type::event, "key", "x", false},
        keycase{"hash", {'#'}, type::event, "key", "#", false},
        keycase{"space", {' '}, type::event, "key", "space", false},
        keycase{"backspace", {KEY_BACKSPACE}, type::event, "key", "back", false},
        keycase{"delete", {0x7f}, type::event, "key", "back", false},
        keycase{"controlh", {'\b'}, type::event, "key", "back", false},
        keycase{"returncr", {'\r'}, type::event, "key", "return", false},
        keycase{"returnlf", {'\n'}, type::event, "key", "return", false},
        keycase{"enter", {KEY_ENTER}, type::event, "key", "return", false},
        keycase{"tab", {'\t'}, type::event, "key", "tab", false},
        keycase{"up", {KEY_UP}, type::event, "arrow", "up", false},
        keycase{"left", {KEY_LEFT}, type::event, "arrow", "left", false},
        keycase{"controla", {1}, type::event, "key", "a", true},
        keycase{"controlz", {26}, type::event, "key", "z", true},
        keycase{"controlspace", {0}, type::event, "key", "space", true},
        keycase{"controlup", {600}, type::event, "arrow", "up", true, "kUP5"},
        keycase{"f3", {KEY_F(3)}, type::event, "shift", "down", false},
        keycase{"f4", {KEY_F(4)}, type::event, "stop", "", false},
        keycase{"f5", {KEY_F(5)}, type::event, "amico", "down", false},
        keycase{"f6", {KEY_F(6)}, type::event, "amico", "a", false},
        keycase{"f2", {KEY_F(2)}, type::snapshot, "", "", false},
        keycase{"f10", {KEY_F(10)}, type::quit, "", "", false},
        keycase{"escapeq", {27, 'q'}, type::quit, "", "", false},
        keycase{"escapethenkey", {27, 'x'}, type::event, "key", "x", false},
        keycase{"plainq", {'q'}, type::event, "key", "q", false},
        keycase{"controldigit", {KEY_F(7), '3'}, type::event, "key", "3", true},
        keycase{"controlreturn", {KEY_F(7), '\r'}, type::event, "key", "return", true},
        keycase{"controlletgo", {KEY_F(7), KEY_F(7), '3'}, type::event, "key", "3", false},
        keycase{"latin1", {0xc3, 0xab}, type::event, "key", "\xeb", false},
        keycase{"latin1low", {0xc2, 0xa0}, type::event, "key", "\xa0", false},
        keycase{"c1control", {0xc2, 0x85}, type::none, "", "", false},
        keycase{"beyondlatin1", {0xe2}, type::none, "", "", false},
        keycase{"brokenutf8", {0xc3, 'x'}, type::none, "", "", false},
        keycase{"unbound", {KEY_F(8)}, type::none, "", "", false, "KEY_F(8)"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(keys, holdcontrolforthenextkeyonly) {
  keymap map;
  EXPECT_EQ(map.take(KEY_F(7), "KEY_F(7)").what, type::holdcontrol);
  EXPECT_TRUE(map.controlheld());
  EXPECT_TRUE(map.take('a', "a").control);
  EXPECT_FALSE(map.controlheld());
  EXPECT_FALSE(map.take('b', "b").control);
}

// The table above does not compare note; this checks that it names the key by the name passed in.
TEST(keys, nameakeythatmeansnothing) {
  keymap map;
  EXPECT_EQ(map.take(KEY_F(8), "KEY_F(8)").note, "KEY_F(8) is not a key of the console");
}

}  // namespace
