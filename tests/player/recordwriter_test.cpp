// The record: event lines that read back as the same event, and commands at their lines.
#include "player/observers/recordwriter.h"

#include <gtest/gtest.h>

#include <sstream>

#include "player/script/script.h"
#include "player/script/scripttext.h"

namespace {

// Reads a line with the script's own reader. The check is an EXPECT because an ASSERT cannot be
// used in a function that returns a value; after a failure the caller gets c as the reader left
// it.
command readback(const std::string& line) {
  command c;
  std::string expected;
  EXPECT_EQ(readcommand(line, c, expected), lineread::command) << line << ": " << expected;
  return c;
}

TEST(recordwriter, writeseverybyteasakeythatreadsbackasitself) {
  // Goes through the blank, '#', the backslash, control bytes and those above 127; only byte 0 is
  // left out.
  for (int byte = 1; byte < 256; ++byte) {
    std::string value(1, static_cast<char>(byte));
    command c = readback(eventline("key", value));
    EXPECT_EQ(c.what, verb::key) << byte;
    EXPECT_EQ(c.text, value) << byte;
  }
}

// An event's two parts and the line expected for them; an empty value leaves nothing after the
// kind.
struct pair {
  const char* kind;
  const char* value;
  const char* line;
};

// gtest finds this by its name and shows the line for a case, instead of its bytes.
void PrintTo(const pair& p, std::ostream* out) {
  *out << p.line;
}

class eventlines : public ::testing::TestWithParam<pair> {};

TEST_P(eventlines, readbackasthesamepair) {
  const pair& p = GetParam();
  std::string line = eventline(p.kind, p.value);
  EXPECT_EQ(line, p.line);
  command c = readback(line);
  EXPECT_EQ(c.what, verb::event);
  EXPECT_EQ(c.name, p.kind);
  EXPECT_EQ(c.text, p.value);
}

// The last case holds what the reader would take as syntax: a blank becomes \x20, '#', which
// begins a comment, becomes \x23, and a backslash is doubled.
INSTANTIATE_TEST_SUITE_P(
    cases, eventlines,
    ::testing::Values(pair{"key", "space", "event key space"},
                      pair{"arrow", "up", "event arrow up"}, pair{"stop", "", "event stop"},
                      pair{"amico", "a", "event amico a"},
                      pair{"odd kind", " #x\\ ", "event odd\\x20kind \\x20\\x23x\\\\\\x20"}));

TEST(recordwriter, writeseachcommandatitslineandtheoptionstoreplayitwith) {
  std::ostringstream out;
  recordwriter record(out, "--scene scene/x --seed 3 --step 0.5");
  record.begin(readback("key a  # typed"), 1);
  record.begin(readback("frame 3"), 4);  // lines 2 and 3 were a comment and a blank
  record.begin(readback("event stop"), 5);
  record.finish();
  EXPECT_EQ(out.str(),
            "key a\n\n\nframe 3\nevent stop\n"
            "# replay: qem-player --scene scene/x --seed 3 --step 0.5 FILE\n");
}

}  // namespace
