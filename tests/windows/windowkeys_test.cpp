// The window's keys: Windows's key messages, one after another, to event pairs and actions,
// the same as the console's keys give.
#include "player/window/windows/windowkeys.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using type = keyaction::type;

// What typed and keydown need of one key message; control and alt reach keydown only, so they have
// no effect on a character.
struct message {
  bool character;  // WM_CHAR, else WM_KEYDOWN
  WPARAM code;
  bool control = false;
  bool alt = false;
};

// The text in what also becomes the test's name, so it must be unique and hold only letters and
// digits.
struct keycase {
  const char* what;
  std::vector<message> messages;  // in order; the last one's action is checked
  type action;
  const char* kind;
  const char* value;
  bool control;
};

// GoogleTest finds this by the argument's namespace and prints the case's name in place of its raw
// bytes.
void PrintTo(const keycase& k, std::ostream* out) {
  *out << k.what;
}

// A key press as the window reads it: WM_KEYDOWN, then the WM_CHAR that TranslateMessage
// makes of it; the action of the last press read.
keyaction take(keyboard& keys, const std::vector<message>& messages) {
  keyaction a;
  for (const message& m : messages) {
    // The keyboard carries state from one message to the next, so order counts. A message that
    // gives no key leaves the action of the one before: in "x" the key down gives nothing and the
    // character sets the action.
    auto k = m.character ? typed(m.code) : keydown(m.code, m.control, m.alt);
    if (k) a = keys.take(*k, keylabel(m.code));
  }
  return a;
}

constexpr message down(WPARAM code, bool control = false, bool alt = false) {
  return {false, code, control, alt};
}
constexpr message typing(WPARAM code) {
  return {true, code};
}

class windowkeys : public ::testing::TestWithParam<keycase> {};

TEST_P(windowkeys, givetheirpairoraction) {
  const keycase& k = GetParam();
  // A fresh keyboard for each case, so that an Esc or F7 pending from one case cannot change the
  // next.
  keyboard keys("the window");
  keyaction a = take(keys, k.messages);
  EXPECT_EQ(a.what, k.action);
  EXPECT_EQ(a.kind, k.kind);
  EXPECT_EQ(a.value, k.value);
  EXPECT_EQ(a.control, k.control);
}

// Pairs of cases keep apart what one message cannot tell: backspace and Ctrl+H both end in the
// character '\b', and only the key down before it differs. AltGr arrives as Ctrl and Alt together,
// yet its '@' must come out without control. Esc then q quits, while Esc then x is a plain x; F7
// gives the 3 typed after it control.
INSTANTIATE_TEST_SUITE_P(
    cases, windowkeys,
    ::testing::Values(
        keycase{"character", {down('X'), typing('x')}, type::event, "key", "x", false},
        keycase{"hash", {typing('#')}, type::event, "key", "#", false},
        keycase{"latin1", {typing(0xeb)}, type::event, "key", "\xeb", false},
        keycase{"space", {down(VK_SPACE), typing(' ')}, type::event, "key", "space", false},
        keycase{"backspace", {down(VK_BACK), typing('\b')}, type::event, "key", "back", false},
        keycase{"return", {down(VK_RETURN), typing('\r')}, type::event, "key", "return", false},
        keycase{"tab", {down(VK_TAB), typing('\t')}, type::event, "key", "tab", false},
        keycase{"up", {down(VK_UP)}, type::event, "arrow", "up", false},
        keycase{"right", {down(VK_RIGHT)}, type::event, "arrow", "right", false},
        keycase{"controla", {down('A', true), typing(1)}, type::event, "key", "a", true},
        keycase{"controldigit", {down('3', true)}, type::event, "key", "3", true},
        keycase{"controlh", {down('H', true), typing('\b')}, type::event, "key", "h", true},
        keycase{"controlspace", {down(VK_SPACE, true)}, type::event, "key", "space", true},
        keycase{"controlup", {down(VK_UP, true)}, type::event, "arrow", "up", true},
        keycase{"altgr", {down('Q', true, true), typing('@')}, type::event, "key", "@", false},
        keycase{"altf4", {down(VK_F4, false, true)}, type::none, "", "", false},
        keycase{"altspace", {down(VK_SPACE, false, true)}, type::none, "", "", false},
        keycase{"alttab", {down(VK_TAB, false, true)}, type::none, "", "", false},
        keycase{"f3", {down(VK_F3)}, type::event, "shift", "down", false},
        keycase{"f4", {down(VK_F4)}, type::event, "stop", "", false},
        keycase{"f6", {down(VK_F6)}, type::event, "amico", "a", false},
        keycase{"f2", {down(VK_F2)}, type::snapshot, "", "", false},
        keycase{"f10", {down(VK_F10)}, type::quit, "", "", false},
        keycase{"escapeq",
                {down(VK_ESCAPE), typing(0x1b), down('Q'), typing('q')},
                type::quit,
                "",
                "",
                false},
        keycase{"escapethenkey", {down(VK_ESCAPE), typing('x')}, type::event, "key", "x", false},
        keycase{"controlnext", {down(VK_F7), typing('3')}, type::event, "key", "3", true},
        keycase{"unbound", {down(VK_F8)}, type::none, "", "", false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(windowkeys, nameakeythatmeansnothing) {
  keyboard keys("the window");
  // The text holds both the key's label and the name the keyboard was made with, so a change to
  // either shows here.
  EXPECT_EQ(take(keys, {down(VK_F8)}).note, "F8 is not a key of the window");
  // A key from this message too would make one press of A count twice.
  EXPECT_FALSE(keydown('A', false, false));  // its character comes as WM_CHAR
  EXPECT_FALSE(typed(0x85));                 // a C1 control code, not a typed character
}

}  // namespace
