/*
 * Turns script lines into commands. A line passes through readcommand, which strips comment and
 * blanks, looks the first word up in a table of verbs and hands the remaining words to
 * readarguments, which reads them by the shape in the verb's row. The helpers consume one string
 * view from the front and, on failure, leave in expected a phrase saying what should have stood
 * there. The script reader loops over the lines of a stream with the same function, skips blank
 * ones and puts the source name and line number before that phrase. Its last fault is kept between
 * calls, and a failed stream stays failed.
 */
#include "player/script/script.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>

#include "player/observers/text.h"
#include "player/platform/devicenames.h"
#include "player/platform/signals.h"

namespace {

// How a command's words after the verb are read.
enum class shape {
  none,          // nothing
  text,          // TEXT, not empty
  kindvalue,     // KIND [VALUE]
  nametext,      // NAME TEXT (the text may be empty)
  nameint,       // NAME N
  count,         // [N], 1 when left out
  onoff,         // on|off
  seconds,       // T
  selection,     // selection N
  name,          // NAME
  optionalname,  // [NAME]
  picturename,   // NAME of a picture file: a file name without a folder
};

// One row ties the word in a script to its verb, to the shape that reads its arguments and to the
// usage text that ends its error messages. A new verb needs a row here and its own text in
// scripthelp, which is not built from this table.
struct verbrow {
  const char* word;
  verb what;
  shape form;
  const char* usage;
};

// Searched from the top by exact, case-sensitive match. The order is also the order in which the
// message for an unknown command lists the words.
const verbrow verbs[] = {
    {"key", verb::key, shape::text, "key TEXT"},
    {"event", verb::event, shape::kindvalue, "event KIND [VALUE]"},
    {"ctrl", verb::ctrl, shape::onoff, "ctrl on|off"},
    {"frame", verb::frame, shape::count, "frame [N]"},
    {"restore", verb::restore, shape::none, "restore"},
    {"render", verb::render, shape::none, "render"},
    {"load", verb::load, shape::none, "load"},
    {"clock", verb::clock, shape::seconds, "clock T"},
    {"advance", verb::advance, shape::seconds, "advance DT"},
    {"set", verb::select, shape::selection, "set selection N"},
    {"opt", verb::opt, shape::nametext, "opt NAME TEXT"},
    {"iopt", verb::iopt, shape::nameint, "iopt NAME N"},
    {"ds", verb::ds, shape::nameint, "ds NAME N"},
    {"cm", verb::cm, shape::nametext, "cm NAME TEXT"},
    {"exec", verb::exec, shape::text, "exec TEXT"},
    {"scene", verb::scene, shape::name, "scene NAME"},
    {"dump", verb::dump, shape::optionalname, "dump [NAME]"},
    {"snapshot", verb::snapshot, shape::picturename, "snapshot NAME"},
};

bool blank(char c) {
  return c == ' ' || c == '\t';
}

// A picture's name becomes a file in the pictures' folder: letters, digits, '-', '_' and
// '.', not starting with '.', so that a script cannot name a file elsewhere; and at most
// maxpicturename of them, a name that every file system holds.
constexpr size_t maxpicturename = 100;

bool picturename(std::string_view name) {
  if (name.empty() || name.size() > maxpicturename || name.front() == '.') return false;
  // The cast matters: std::isalnum is undefined for a negative char, which a byte above 0x7F can
  // be.
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.')
      return false;
  return true;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The line without its comment: from a '#' at the start or after a blank.
std::string_view uncommented(std::string_view line) {
  // A '#' inside a word stays: "key a#b" keeps its text, while "key a #b" becomes "key a ".
  // Escapes are still unresolved here, so \x23 puts a '#' after a blank without starting a
  // comment.
  for (size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || blank(line[i - 1]))) return line.substr(0, i);
  return line;
}

// Takes the next blank-separated word off the front of rest.
std::string_view takeword(std::string_view& rest) {
  // Expects rest without leading blanks, else the word comes out empty. Trimming what remains
  // keeps that true for the next call: "set selection 3" gives "set" and leaves "selection 3". An
  // empty rest gives an empty word, which callers treat as a missing argument.
  size_t end = 0;
  while (end < rest.size() && !blank(rest[end])) ++end;
  std::string_view word = rest.substr(0, end);
  rest = trimmed(rest.substr(end));
  return word;
}

// The value 0 to 15 of a hexadecimal digit in either case, or -1 for another character.
int hexdigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Resolves the escapes \\ and \xHH.
bool unescape(std::string_view raw, std::string& out, std::string& expected) {
  // On failure out holds the part resolved so far, so it is of use only when the result is true. A
  // resolved text is never empty unless raw is, since each escape yields one byte.
  out.clear();
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '\\') {
      out += raw[i];
      continue;
    }
    if (i + 1 < raw.size() && raw[i + 1] == '\\') {
      out += '\\';
      ++i;
      continue;
    }
    // Needs four characters from the backslash on. In "\x41" the digits are 4 and 1, giving 4 * 16
    // + 1 = 65, 'A'; the loop's own step then passes the fourth character.
    if (i + 3 < raw.size() && raw[i + 1] == 'x') {
      int high = hexdigit(raw[i + 2]);
      int low = hexdigit(raw[i + 3]);
      // Both digits are checked for -1 before the OR, which is 0 only for \x00, the byte no text
      // may hold.
      if (high >= 0 && low >= 0 && (high | low) != 0) {
        out += static_cast<char>(high * 16 + low);
        i += 3;
        continue;
      }
    }
    expected = "\\\\ or \\xHH (two hex digits, not 00) after a backslash";
    return false;
  }
  return true;
}

// Reads the words after the verb into out by the row's shape.
bool readarguments(const verbrow& row, std::string_view rest, command& out, std::string& expected) {
  const std::string usage = " (" + std::string(row.usage) + ")";
  // Returns false so that callers can write "test || fail(...)". Passing expected itself as what
  // is fine, because the sum is built before it is assigned.
  auto fail = [&](const std::string& what) {
    expected = what + usage;
    return false;
  };
  auto nothingmore = [&]() {
    return rest.empty() || fail("nothing more, not " + quotedpart(rest));
  };
  // Takes one word and resolves its escapes afterwards, so a name can hold a blank only as \x20:
  // "opt a\x20b c" has the name "a b" and the text "c".
  auto nameword = [&](const char* what) {
    std::string_view word = takeword(rest);
    if (word.empty()) return fail(std::string(what) + " after '" + row.word + "'");
    return unescape(word, out.name, expected) || fail(expected);
  };
  // The number is read as a long long and then held against the limits, so a value just outside
  // int is refused rather than cut down. A missing word fails in readnumber, and the message then
  // leaves out the "not ..." part.
  auto intvalue = [&](const char* what, long long low, long long high) {
    std::string_view word = takeword(rest);
    if (!readnumber(word, out.number) || out.number < low || out.number > high)
      return fail(std::string(what) + (word.empty() ? "" : ", not " + quotedpart(word)));
    return nothingmore();
  };
  // Takes all that is left, inner blanks included. The blanks around it were trimmed while still
  // unescaped, so a text that begins or ends with a blank writes it as \x20.
  auto textvalue = [&](bool required) {
    if (required && rest.empty()) return fail(std::string("a text after '") + row.word + "'");
    return unescape(rest, out.text, expected) || fail(expected);
  };

  switch (row.form) {
    case shape::none:
      return nothingmore();
    case shape::text:
      return textvalue(true);
    case shape::kindvalue:
      return nameword("an event kind") && textvalue(false);
    case shape::nametext:
      return nameword("an option or setting name") && textvalue(false);
    case shape::nameint:
      if (!nameword("an option or setting name")) return false;
      // -1 lies inside the int range, so it needs its own test after the number is read.
      if (row.what == verb::ds) {
        const char* what = "a whole number other than -1 (-1 only reads)";
        return intvalue(what, INT_MIN, INT_MAX) && (out.number != -1 || fail(what));
      }
      return intvalue("a whole number", INT_MIN, INT_MAX);
    case shape::count:
      // "frame" alone is one frame; "frame 0" is accepted and stays 0.
      out.number = 1;
      if (rest.empty()) return true;
      return intvalue("a frame count (a whole number, 0 or more)", 0, INT_MAX);
    case shape::onoff: {
      std::string_view word = takeword(rest);
      if (word != "on" && word != "off")
        return fail("'on' or 'off'" + (word.empty() ? "" : ", not " + quotedpart(word)));
      out.number = word == "on";
      return nothingmore();
    }
    case shape::seconds: {
      std::string_view word = takeword(rest);
      if (!readseconds(word, out.seconds))
        return fail("a time in seconds (a number or a ratio A/B, 0 or more)" +
                    (word.empty() ? "" : ", not " + quotedpart(word)));
      return nothingmore();
    }
    case shape::selection: {
      std::string_view word = takeword(rest);
      if (word != "selection")
        return fail("'selection'" + (word.empty() ? "" : ", not " + quotedpart(word)));
      return intvalue("a whole number", INT_MIN, INT_MAX);
    }
    case shape::name:
      return nameword("a scene name") && nothingmore();
    case shape::optionalname:
      // Without a word the name stays empty, which tells "dump" from "dump NAME".
      return (rest.empty() || nameword("a scene name")) && nothingmore();
    case shape::picturename: {
      const std::string what =
          "a picture name (letters, digits, '-', '_' and '.', not first; at most " +
          std::to_string(maxpicturename) + " of them; no folder)";
      // The word is checked as written, with no escapes resolved: a backslash is not among the
      // allowed characters, so \xHH cannot bring in a folder separator.
      std::string_view word = takeword(rest);
      if (!picturename(word)) return fail(what + (word.empty() ? "" : ", not " + quotedpart(word)));
      // Refused on every platform, so that a script runs the same everywhere.
      if (reserveddevicename(word))
        return fail(
            "a picture name that Windows does not keep for a device (CON, PRN, AUX, NUL, "
            "COM1 to COM9, LPT1 to LPT9, with any extension), not " +
            quotedpart(word));
      out.name = std::string(word);
      return nothingmore();
    }
  }
  // Each shape returns in its own case; this satisfies the compiler for a value outside the
  // enumeration.
  return false;
}

}  // namespace

bool readseconds(std::string_view word, double& value) {
  // from_chars also reads "inf" and "nan", which is why each part must be finite.
  auto number = [](std::string_view text, double& v) {
    return readnumber(text, v) && std::isfinite(v);
  };
  // Split at the first slash, each side being a whole number text: "1/60" gives about 0.016667,
  // while "1/60/2" fails on "60/2".
  size_t slash = word.find('/');
  if (slash == std::string_view::npos) {
    if (!number(word, value)) return false;
  } else {
    double above, below;
    if (!number(word.substr(0, slash), above) || !number(word.substr(slash + 1), below) ||
        below == 0.0)
      return false;
    value = above / below;
  }
  // The quotient is tested again, since two finite parts can overflow to infinity. The sign is
  // judged only here, so "-1/-2" passes as 0.5. After a false result value may already have been
  // changed.
  return std::isfinite(value) && value >= 0.0;
}

lineread readcommand(std::string_view line, command& out, std::string& expected) {
  // Looks at the whole line before the comment is cut, so a NUL inside a comment is an error too.
  if (line.find('\0') != std::string_view::npos) {
    expected = "no NUL byte (no text can hold one)";
    return lineread::error;
  }
  std::string_view rest = trimmed(uncommented(line));
  if (rest.empty()) return lineread::blank;
  // Clears what an earlier line left, as a caller may pass the same command again. A blank line
  // returns before this and leaves out untouched.
  out = command();
  out.line = std::string(rest);
  std::string_view word = takeword(rest);
  for (const verbrow& row : verbs) {
    if (word != row.word) continue;
    out.what = row.what;
    return readarguments(row, rest, out, expected) ? lineread::command : lineread::error;
  }
  expected = "a command";
  for (const verbrow& row : verbs)
    expected += (&row == verbs ? " (" : ", ") + std::string(row.word);
  expected += "), not " + quotedpart(word);
  return lineread::error;
}

namespace {

// A character as a message names it: U+00E9, U+1F600.
std::string unicodename(char32_t c) {
  // Room for "U+", at most eight hexadecimal digits and the closing NUL.
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}

}  // namespace

bool scriptreader::next(command& out, std::string& error) {
  error.clear();
  // Once the stream has failed, later calls return false with an empty error while failed() still
  // says unreadable; the message is given once. A bad line is forgotten here, and reading goes on
  // after it.
  if (problem == fault::unreadable) return false;
  problem = fault::none;
  std::string line;
  // Tested before each line, so a stop signal leaves fault::none, as the end of the script does.
  while (!stopsignal()) {
    scriptlines::taken taken = lines.next(line);
    if (taken == scriptlines::taken::end) return false;
    // Counted before the line is judged, so blank, comment and refused lines count as well and
    // messages number from 1. The end of the script is not counted.
    ++number;
    auto fail = [&](fault kind, const std::string& what) {
      problem = kind;
      error = what;
      return false;
    };
    const std::string at = source + ":" + std::to_string(number) + ": ";
    switch (taken) {
      case scriptlines::taken::failed:
        return fail(fault::unreadable,
                    "cannot read " + source + " at line " + std::to_string(number));
      case scriptlines::taken::toolong:
        return fail(fault::badline,
                    at + "expected a line of at most " + std::to_string(maxscriptline) + " bytes");
      case scriptlines::taken::beyondlatin1:
        return fail(fault::badline, at +
                                        "expected characters up to U+00FF in a UTF-16 script "
                                        "(each is read as its Latin-1 byte), not " +
                                        unicodename(lines.beyond()));
      case scriptlines::taken::halfcharacter:
        return fail(fault::badline, at + "expected whole UTF-16 characters, not a last odd byte");
      case scriptlines::taken::line:
      case scriptlines::taken::end:
        break;
    }
    std::string expected;
    switch (readcommand(line, out, expected)) {
      case lineread::command:
        return true;
      case lineread::blank:
        // Goes on with the while loop, not the switch, so the stop signal is tested again before
        // the next line.
        continue;
      case lineread::error:
        return fail(fault::badline, at + "expected " + expected);
    }
  }
  return false;
}

const char* const scripthelp =
    "Script commands, one a line ('#' at the start or after a blank starts a comment;\n"
    "texts may hold \\\\ and \\xHH):\n"
    "  key TEXT              one (\"key\", c) event for each character of TEXT\n"
    "  event KIND [VALUE]    one event pair; no VALUE means the empty text\n"
    "  ctrl on|off           the Control key held or released\n"
    "  frame [N]             N frames (default 1): clock + step, simulation, _restore, _render\n"
    "  restore, render, load one _restore, one _render (clock unchanged), one _load\n"
    "  clock T, advance DT   set the host clock, or move it on (seconds, or a ratio A/B)\n"
    "  set selection N       the main scene's selection\n"
    "  opt NAME TEXT         a text option of the main scene\n"
    "  iopt NAME N           an integer option of the main scene (0 stores \"0\")\n"
    "  ds NAME N, cm NAME TEXT  a shared integer (not -1) or text\n"
    "  exec TEXT             dossier::exec(TEXT)\n"
    "  scene NAME            make the registered scene NAME the main scene and load it\n"
    "  dump [NAME]           the state of the main scene (or of the registered scene NAME)\n"
    "  snapshot NAME         the current frame as NAME.png, in the --png folder (else the\n"
    "                        current one); NAME.svg, its sketch, where no frame is drawn\n";
