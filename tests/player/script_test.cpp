// The script reader: each command's words, escapes, comments, and what a bad line expected.
#include "player/script/script.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <vector>

#include "playerrun.h"

namespace {

// The longest picture name, and snapshot commands with it and with one a byte longer.
const std::string longestpicture(100, 'p');
// The tables below keep c_str() pointers into these strings, so they have to live at namespace
// scope and stay unchanged. A temporary built inside a table entry would be gone before its test
// runs.
const std::string longestsnapshot = "snapshot " + longestpicture;
const std::string toolongsnapshot = longestsnapshot + "p";
// Longer than a script line may be, yet passed straight to readcommand, which still parses it and
// quotes its start. The limit on a line's length is kept by scriptreader, not here.
const std::string longword = std::string(100000, 'w');

// Fields that a command does not use are listed as "" or 0 and compared too, so a word that lands
// in the wrong field fails. For "event arrow up" that means name "arrow" and text "up", while "key
// a b" puts both words in text.
struct goodline {
  const char* line;
  verb what;
  const char* name;
  const char* text;
  // Besides plain numbers this holds the switch of ctrl, 1 for on and 0 for off, and the count of
  // a bare "frame", which is 1.
  long long number;
  double seconds;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// goodline. Without it a failure would show the bytes of the struct, which are mostly pointers,
// instead of the script line.
void PrintTo(const goodline& g, std::ostream* out) {
  *out << g.line;
}

class readsgood : public ::testing::TestWithParam<goodline> {};

TEST_P(readsgood, intoitsfields) {
  const goodline& g = GetParam();
  command c;
  std::string expected;
  // An assertion, not an expectation: after a failed parse the fields below say nothing, and the
  // message in expected is what explains the failure.
  ASSERT_EQ(readcommand(g.line, c, expected), lineread::command) << g.line << ": " << expected;
  EXPECT_EQ(c.what, g.what) << g.line;
  EXPECT_EQ(c.name, g.name) << g.line;
  EXPECT_EQ(c.text, g.text) << g.line;
  EXPECT_EQ(c.number, g.number) << g.line;
  EXPECT_DOUBLE_EQ(c.seconds, g.seconds) << g.line;
}

// A '#' begins a comment after a blank but not inside a word, so "a#b" stays whole and "x # a
// comment" gives "x". The reader's \xHH takes two digits, so \xEBffect is the byte EB and then
// "ffect". The C++ literal for that result is split because a C++ hex escape would also swallow
// the "ff" that follows.
INSTANTIATE_TEST_SUITE_P(
    commands, readsgood,
    ::testing::Values(
        goodline{"key c1", verb::key, "", "c1", 0, 0},
        goodline{"  key  a b  ", verb::key, "", "a b", 0, 0},
        goodline{"key a#b", verb::key, "", "a#b", 0, 0},
        goodline{"key x # a comment", verb::key, "", "x", 0, 0},
        goodline{"key \\xEBffect\\\\", verb::key, "",
                 "\xEB"
                 "ffect\\",
                 0, 0},
        goodline{"event arrow up", verb::event, "arrow", "up", 0, 0},
        goodline{"event stop", verb::event, "stop", "", 0, 0},
        goodline{"ctrl on", verb::ctrl, "", "", 1, 0},
        goodline{"ctrl off", verb::ctrl, "", "", 0, 0},
        goodline{"frame", verb::frame, "", "", 1, 0},
        goodline{"frame 600", verb::frame, "", "", 600, 0},
        goodline{"restore", verb::restore, "", "", 0, 0},
        goodline{"render", verb::render, "", "", 0, 0}, goodline{"load", verb::load, "", "", 0, 0},
        goodline{"clock 2.5", verb::clock, "", "", 0, 2.5},
        goodline{"advance 1/4", verb::advance, "", "", 0, 0.25},
        goodline{"set selection -3", verb::select, "", "", -3, 0},
        goodline{"opt text:head \"my title\"", verb::opt, "text:head", "\"my title\"", 0, 0},
        goodline{"opt tx", verb::opt, "tx", "", 0, 0},
        goodline{"iopt update 1", verb::iopt, "update", "", 1, 0},
        goodline{"ds walk:speed -2", verb::ds, "walk:speed", "", -2, 0},
        goodline{"cm bgcolor (0,0,20)", verb::cm, "bgcolor", "(0,0,20)", 0, 0},
        goodline{"exec n:ran:z", verb::exec, "", "n:ran:z", 0, 0},
        goodline{"scene panorama/0", verb::scene, "panorama/0", "", 0, 0},
        goodline{"dump", verb::dump, "", "", 0, 0},
        goodline{"dump text/casus", verb::dump, "text/casus", "", 0, 0},
        goodline{"snapshot layout-4_red.2", verb::snapshot, "layout-4_red.2", "", 0, 0},
        // Names that only look like a device's.
        goodline{"snapshot COM0", verb::snapshot, "COM0", "", 0, 0},
        goodline{"snapshot lpt10.svg", verb::snapshot, "lpt10.svg", "", 0, 0},
        goodline{"snapshot console", verb::snapshot, "console", "", 0, 0},
        goodline{"snapshot nul_1", verb::snapshot, "nul_1", "", 0, 0},
        goodline{"snapshot a.nul", verb::snapshot, "a.nul", "", 0, 0},
        goodline{longestsnapshot.c_str(), verb::snapshot, longestpicture.c_str(), "", 0, 0}));

struct badline {
  const char* line;
  // Matched as a substring, so an entry fixes just the words it quotes and the rest of the message
  // may change without touching this table.
  const char* expected;  // a part of what the reader says it expected
};

void PrintTo(const badline& b, std::ostream* out) {
  *out << b.line;
}

class readsbad : public ::testing::TestWithParam<badline> {};

TEST_P(readsbad, sayswhatwasexpected) {
  command c;
  std::string expected;
  ASSERT_EQ(readcommand(GetParam().line, c, expected), lineread::error) << GetParam().line;
  EXPECT_NE(expected.find(GetParam().expected), std::string::npos) << expected;
}

// Several entries sit just past an accepted value of the other table: "ds flip -1" fails where "ds
// walk:speed -2" is read, "advance 1/0" where 1/4 gives 0.25, and COM1 where COM0 is an ordinary
// name. "\x00" is well-formed but has its own message, since no text can hold a NUL.
INSTANTIATE_TEST_SUITE_P(
    lines, readsbad,
    ::testing::Values(
        badline{"jump 3", "a command (key, event,"}, badline{"key", "a text after 'key'"},
        badline{"key # only a comment", "a text after 'key'"}, badline{"key \\q", "\\xHH"},
        badline{"key \\x0", "\\xHH"}, badline{"key \\x00", "not 00"},
        badline{"event", "an event kind"}, badline{"ctrl maybe", "'on' or 'off', not 'maybe'"},
        badline{"frame x", "a frame count"}, badline{"frame -1", "a frame count"},
        badline{"frame 2 3", "nothing more, not '3' (frame [N])"},
        badline{"frame 99999999999", "a frame count"},
        badline{"render now", "nothing more, not 'now'"}, badline{"clock -1", "a time in seconds"},
        badline{"advance 1/0", "a time in seconds"}, badline{"clock inf", "a time in seconds"},
        badline{"set colour 3", "'selection', not 'colour'"},
        badline{"set selection", "a whole number"}, badline{"iopt update", "a whole number"},
        badline{"iopt update 1.5", "a whole number, not '1.5'"},
        badline{"ds flip -1", "other than -1"}, badline{"opt", "an option or setting name"},
        badline{"scene", "a scene name"}, badline{"scene a b", "nothing more"},
        badline{"dump a b", "nothing more"}, badline{"snapshot", "a picture name"},
        // A picture stays in its folder: no folder in its name, no hidden or parent name.
        badline{"snapshot ../up", "a picture name (letters, digits, '-', '_' and '.', not first;"},
        badline{"snapshot a/b", "no folder), not 'a/b'"}, badline{"snapshot a\\b", "not 'a"},
        badline{"snapshot .hidden", "a picture name"}, badline{"snapshot c:x", "a picture name"},
        badline{"snapshot one two", "nothing more, not 'two'"},
        badline{toolongsnapshot.c_str(), "at most 100 of them"},
        // The names Windows keeps for its devices, in any case and with any extension.
        badline{"snapshot NUL", "that Windows does not keep for a device"},
        badline{"snapshot con.svg", "not 'con.svg'"},
        badline{"snapshot Aux.tar.gz", "that Windows does not keep for a device"},
        badline{"snapshot prn", "that Windows does not keep for a device"},
        badline{"snapshot COM1", "that Windows does not keep for a device"},
        badline{"snapshot com9.x", "that Windows does not keep for a device"},
        badline{"snapshot LPT1", "that Windows does not keep for a device"},
        badline{"snapshot lpt9", "that Windows does not keep for a device"},
        // A word that a message quotes is cut.
        badline{
            longword.c_str(),
            "not "
            "'wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww...' "
            "(the first 80 of 100000 bytes)"}));

TEST(readcommand, givesblankforblanksandcomments) {
  command c;
  std::string expected;
  // Blank is a result of its own, neither command nor error, which lets a caller skip such a line
  // without losing count of it.
  for (const char* line : {"", "   \t", "# a comment", "  # indented comment"})
    EXPECT_EQ(readcommand(line, c, expected), lineread::blank) << '"' << line << '"';
}

TEST(readcommand, keepsthelineaswrittenwithoutcomment) {
  command c;
  std::string expected;
  ASSERT_EQ(readcommand("  key xw   # toggle the water", c, expected), lineread::command);
  // The blanks at both ends go along with the comment. The readall helper below builds its results
  // from this field, so its expected strings depend on this trimming.
  EXPECT_EQ(c.line, "key xw");
}

TEST(scriptreader, namesthefileandlineofabadline) {
  std::istringstream text("# tour\n\nkey x\r\nframe two\nkey y\n");
  scriptreader script(text, "tour.play");
  command c;
  std::string error;
  ASSERT_TRUE(script.next(c, error));
  EXPECT_EQ(c.text, "x");  // the carriage return of a CRLF line is not part of the text
  EXPECT_EQ(script.linenumber(), 3);
  EXPECT_FALSE(script.next(c, error));
  // Searching backwards from position 0 can match nowhere but at the start, so this checks a
  // prefix and leaves the rest of the message open.
  EXPECT_EQ(error.rfind("tour.play:4: expected a frame count", 0), 0u) << error;
}

TEST(scriptreader, endswithoutanerror) {
  std::istringstream text("frame 2\n");
  scriptreader script(text, "-");
  command c;
  std::string error;
  ASSERT_TRUE(script.next(c, error));
  EXPECT_FALSE(script.next(c, error));
  // The reader returns false both at the end and on an error. An empty error and a fault of none
  // are what mark the plain end.
  EXPECT_TRUE(error.empty());
  EXPECT_EQ(script.failed(), scriptreader::fault::none);
}

TEST(readcommand, refusesarawnul) {
  command c;
  std::string expected;
  // The lengths are given because a string built from a bare literal would stop at its first NUL.
  // "key a\0b" is 7 bytes with the NUL in sixth place. The last case has its NUL after the '#', so
  // a comment does not excuse one.
  for (std::string line : {std::string("key a\0b", 7), std::string("opt te\0xt hello", 16),
                           std::string("frame # \0", 10)}) {
    EXPECT_EQ(readcommand(line, c, expected), lineread::error) << line;
    EXPECT_EQ(expected, "no NUL byte (no text can hold one)");
  }
}

// The commands a script gives, each as "COMMAND LINENUMBER", up to where the reader stopped.
std::vector<std::string> readall(scriptreader& script, std::string& error) {
  // Stops at the first false, whether that is the end or a bad line, so callers check failed() or
  // the error to know which. It may be called again on the same reader to carry on after a bad
  // line.
  std::vector<std::string> read;
  command c;
  while (script.next(c, error)) read.push_back(c.line + " " + std::to_string(script.linenumber()));
  return read;
}

TEST(scriptreader, skipsabyteordermarkbeforethefirstlineonly) {
  std::istringstream text(
      "\xEF\xBB\xBF"
      "frame\n\xEF\xBB\xBF"
      "frame\n");
  scriptreader script(text, "bom.play");
  std::string error;
  EXPECT_EQ(readall(script, error), (std::vector<std::string>{"frame 1"}));
  EXPECT_EQ(script.failed(), scriptreader::fault::badline);
  EXPECT_EQ(error.rfind("bom.play:2: expected a command", 0), 0u) << error;
}

TEST(scriptreader, takesalineuptoitslimitandrefusesalongerone) {
  // "key " takes 4 bytes, so the filler brings the line to exactly maxscriptline bytes, and the
  // extra 'a' added below makes it one too many.
  const std::string longest = "key " + std::string(maxscriptline - 4, 'a');
  std::istringstream text("frame\n" + longest + "\n" + longest + "a\nframe\n");
  scriptreader script(text, "long.play");
  std::string error;
  std::vector<std::string> read = readall(script, error);
  ASSERT_EQ(read.size(), 2u);
  // The 2 is what readall appends, a space and the one-digit line number, so the command itself
  // came through uncut.
  EXPECT_EQ(read[1].size(), maxscriptline + 2);
  EXPECT_EQ(script.failed(), scriptreader::fault::badline);
  EXPECT_EQ(error, "long.play:3: expected a line of at most 65536 bytes");
}

// A line ends in LF or CR LF, and its limit is on what comes before: a line of the most bytes
// with CR LF is taken, one a byte longer is refused, and so is one whose CR ends no line.
TEST(scriptreader, takesthelongestlineendingincrlfandrefusesalongerone) {
  const std::string longest = "key " + std::string(maxscriptline - 4, 'a');
  // What stands before the line end is 65536 bytes in the first case and 65537 in the second. In
  // the third the CR is followed by 'b', so it counts as an ordinary byte and the line has 65538.
  // Whether a CR right after the limit is allowed depends on the byte that follows it.
  for (std::string end : {"\r\n", "a\r\n", "\rb\n"}) {
    std::istringstream text(longest + end);
    scriptreader script(text, "crlf.play");
    std::string error;
    std::vector<std::string> read = readall(script, error);
    if (end == "\r\n") {
      ASSERT_EQ(read.size(), 1u);
      EXPECT_EQ(read[0].size(), maxscriptline + 2);
      EXPECT_EQ(script.failed(), scriptreader::fault::none) << error;
    } else {
      EXPECT_TRUE(read.empty());
      EXPECT_EQ(error, "crlf.play:1: expected a line of at most 65536 bytes");
    }
  }
}

TEST(scriptreader, readsutf16ineitherbyteorderaslatin1bytes) {
  for (bool little : {true, false}) {
    std::istringstream text(utf16(u"# \u00FCber\r\nframe 2\nkey \u00EBffect\u00FF\n", little));
    scriptreader script(text, "unicode.play");
    std::string error;
    command c;
    ASSERT_TRUE(script.next(c, error)) << error;
    EXPECT_EQ(c.line, "frame 2");
    ASSERT_TRUE(script.next(c, error)) << error;
    EXPECT_EQ(c.text,
              "\xEB"
              "ffect\xFF");
    EXPECT_EQ(script.linenumber(), 3);
    EXPECT_FALSE(script.next(c, error));
    EXPECT_EQ(script.failed(), scriptreader::fault::none) << error;
  }
}

struct beyondlatin1 {
  // Becomes the test's name through the function at the end of the instantiation, so it must be
  // unique and made of letters, digits or underscores.
  const char* what;
  std::u16string line;
  const char* named;  // the character the message names
};

void PrintTo(const beyondlatin1& b, std::ostream* out) {
  *out << b.what;
}

class refusesutf16 : public ::testing::TestWithParam<beyondlatin1> {};

// The first character beyond U+00FF is named, with its line; the next line is read.
TEST_P(refusesutf16, acharacterbeyondlatin1withitsline) {
  std::u16string lines = u"frame\n";
  lines += GetParam().line;
  lines += u"\nframe 3\n";
  std::istringstream text(utf16(lines, true));
  scriptreader script(text, "wide.play");
  std::string error;
  EXPECT_EQ(readall(script, error), (std::vector<std::string>{"frame 1"}));
  EXPECT_EQ(script.failed(), scriptreader::fault::badline);
  EXPECT_EQ(error,
            "wide.play:2: expected characters up to U+00FF in a UTF-16 script (each is read as "
            "its Latin-1 byte), not " +
                std::string(GetParam().named));
  // In "frame 3 3" the first 3 is the frame count and the second the line number. A bad line
  // therefore does not end the script: the next call goes on with the line after it, and the count
  // stays right.
  EXPECT_EQ(readall(script, error), (std::vector<std::string>{"frame 3 3"}));
}

INSTANTIATE_TEST_SUITE_P(
    characters, refusesutf16,
    ::testing::Values(beyondlatin1{"justbeyond", u"key \u00FF\u0100", "U+0100"},
                      beyondlatin1{"euro", u"key \u20AC\u0101", "U+20AC"},
                      beyondlatin1{"surrogatepair", u"key \U0001F600", "U+1F600"},
                      beyondlatin1{
                          "lonesurrogate", {u'k', u'e', u'y', u' ', 0xD800, u'a'}, "U+D800"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(scriptreader, refusesautf16scriptthatendsinhalfacharacter) {
  // The zero byte is added as a counted string, since appending the literal "\0" would add
  // nothing. The complete line before it is still delivered.
  std::istringstream text(utf16(u"frame\n", false) + std::string(1, '\0'));
  scriptreader script(text, "odd.play");
  std::string error;
  EXPECT_EQ(readall(script, error), (std::vector<std::string>{"frame 1"}));
  EXPECT_EQ(error, "odd.play:2: expected whole UTF-16 characters, not a last odd byte");
}

// Gives its text, then fails as a read error does.
class failingsource : public std::streambuf {
 public:
  explicit failingsource(std::string text) : text(std::move(text)) {
    // The parameter hides the member of the same name and has been moved from, hence this->. The
    // read pointers point into the member's own buffer, so the string must not change while the
    // stream is in use.
    setg(this->text.data(), this->text.data(), this->text.data() + this->text.size());
  }

 protected:
  // Called once the given text is used up. Returning end-of-file here would look like a normal
  // end; the stream catches the exception instead and sets its bad bit, which is how the two can
  // be told apart.
  int_type underflow() override { throw std::runtime_error("Input/output error"); }

 private:
  std::string text;
};

TEST(scriptreader, tellsareaderrorfromtheend) {
  failingsource source("frame\nkey a\nfra");
  std::istream in(&source);
  scriptreader script(in, "broken.play");
  std::string error;
  // The "fra" that arrived before the failure is not passed on as a command or reported as a bad
  // one, since the rest of its line is unknown.
  EXPECT_EQ(readall(script, error), (std::vector<std::string>{"frame 1", "key a 2"}));
  EXPECT_EQ(script.failed(), scriptreader::fault::unreadable);
  EXPECT_EQ(error, "cannot read broken.play at line 3");
  command c;
  EXPECT_FALSE(script.next(c, error)) << "the script has ended";
  // The error string still held the previous message, so this also shows that next clears it.
  EXPECT_TRUE(error.empty());
}

TEST(readseconds, takesnumbersandratios) {
  double v = -1;
  EXPECT_TRUE(readseconds("1/60", v));
  EXPECT_DOUBLE_EQ(v, 1.0 / 60.0);
  EXPECT_TRUE(readseconds("0", v));
  EXPECT_EQ(v, 0.0);
  // "1e999" is too large for a double, and "nan" is no usable time. Both are refused along with
  // negative values and ratios that lack one side.
  for (const char* bad : {"", "x", "1/", "/2", "-0.5", "nan", "1e999"})
    EXPECT_FALSE(readseconds(bad, v)) << bad;
}

}  // namespace
