// Bad input through the real qem-player: each case's exit status, a word of its message, that
// the message is short, that no file it was given changed, that nothing it started runs on and
// that no partial file is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "player/platform/files.h"
#include "player/platform/module.h"
#include "player/platform/paths.h"
#include "playerrun.h"
#include "support/process.h"

namespace {

// The cases fill this aggregate by position, so the order of the fields is part of the table's
// meaning: a field put in the middle would shift the values of the cases after it. The last three
// have defaults, so a case that needs no stream or shell command stops after its message.
struct badinput {
  // The case's name, which is also the end of the test's name. GoogleTest takes letters, digits
  // and underscores there and wants each name once in the suite.
  const char* what;
  // The command line. "@script" is the case's script, written to a file first; "@folder" a
  // folder; "@NAME=TEXT" a file NAME made with TEXT ("@readonly:NAME=TEXT" made read-only, in
  // a folder that anyone may write);
  // "@@NAME" the file made as NAME ("@@script" too), "@link:NAME" a symbolic link to it and
  // "@spelled:NAME" its name spelled another way (FOLDER/./FILE); "@dangling:NAME" a link to
  // a file NAME that is not there (named "@@NAME" after), "@loop" one of two links that name
  // each other, "@name:N" a file that is not there whose name is N bytes long; "@in:NAME=TEXT"
  // a file named exactly NAME in a folder of the case's own, and "@folderof:NAME" the folder
  // of the file made as NAME.
  std::vector<std::string> args;
  // The casefiles constructor writes this out even when no word of the command line asks for it,
  // so a case without a script has an empty script.play. A text with a NUL in it must be built
  // with its length, or it ends at the NUL.
  std::string script;
  // The exit status expected. Zero or not also decides which stream the message is looked for in,
  // and whether braces in the message are expanded: they are for a nonzero status alone.
  int status;
  // A part of the message on the standard error stream (status 0: of standard output);
  // "{NAME/FILE}" in it is the file FILE beside the file made as NAME, as the player names it.
  std::string message;
  // How the shell gives standard input and output (empty: /dev/null, and a file); "@@NAME" at
  // the end of either is a file made for the command line.
  std::string input = "";
  // A case that sends output to one of its own files must append, as ">>@@script" does. The shell
  // opens the file before the player starts, and a plain ">" would empty it, so the check that no
  // given file changed would fail whatever the player did.
  std::string output = "";
  // Shell commands before the player's, such as a ulimit; "@unprivileged" runs the player as
  // a user other than root, whom a read-only file does not stop.
  std::string before = "";
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// badinput. Without it a failure would print the struct as raw bytes.
void PrintTo(const badinput& b, std::ostream* out) {
  *out << b.what;
}

// A plain substring search, case and spaces included. An empty part is found in every text, so a
// case with an empty message would check nothing here.
bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Whether text holds a control byte other than the newline, which a terminal would act on.
bool hascontrol(const std::string& text) {
  // A tab and a carriage return count as control bytes too, since the newline is the one
  // exception. Bytes from 0x80 up pass, so a Latin-1 or UTF-8 letter is not reported.
  return std::any_of(text.begin(), text.end(), [](char c) {
    // Where char is signed, the byte 0xEB is -21 and would pass the test for less than 0x20. The
    // cast makes it 235, so it is not taken for a control byte.
    auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\n') || byte == 0x7f;
  });
}

// The files of one case, made as its words name them.
class casefiles {
 public:
  // The script is made here, before any word is expanded, so "@@script" and "@link:script" work at
  // any place on the command line, even ahead of "@script" (as in recordisscript).
  explicit casefiles(const std::string& script) {
    made["script"] = tempfile("script.play", script);
  }
  // Turns one word into the argument that the player gets, making the files it needs on the way.
  // Words are to be expanded from left to right, because a word that refers to a NAME finds it
  // only after the word that made it. The order of the tests matters as well: the catch-all for a
  // single "@" must come last, or it would take "@@NAME" and the other prefixes for files to make.
  std::string expand(const std::string& word) {
    namespace fs = std::filesystem;
    if (word == "@script") return made["script"];
    // The whole word is compared, so "@folderof:NAME" does not end here. The folder is the shared
    // temporary one, not one made for the case.
    if (word == "@folder") return ::testing::TempDir();
    // at() throws for a NAME that has not been made, which fails the test; operator[] would add an
    // empty path and the player would run with an argument that the case did not mean.
    if (word.rfind("@@", 0) == 0) return made.at(word.substr(2));
    if (word.rfind("@link:", 0) == 0) {
      std::string link = tempfile("link", "");
      // tempfile serves here to get a path. Its file has to go first, since create_symlink throws
      // when something already stands at the link's path.
      fs::remove(link);
      fs::create_symlink(made.at(word.substr(6)), link);
      return link;
    }
    if (word.rfind("@spelled:", 0) == 0) {
      fs::path file = made.at(word.substr(9));
      // The path operators do not normalise, so the "." stays: /tmp/a.play becomes /tmp/./a.play.
      // Both name one file though the strings differ, so a player that compared only the text of
      // its arguments would take them for two.
      return (file.parent_path() / "." / file.filename()).string();
    }
    if (word.rfind("@dangling:", 0) == 0) {
      // Two paths are taken and both files removed: the first so that the link can be made, the
      // second so that the link leads to nothing.
      std::string link = tempfile("dangling", ""), target = tempfile(word.substr(10), "");
      fs::remove(link);
      fs::remove(target);
      fs::create_symlink(target, link);
      // The missing target is remembered as if it had been made. In danglinglinktotherecord,
      // "@@target.jsonl" then gives --record the very file that writing through the --trace link
      // would create.
      made[word.substr(10)] = target;
      return link;
    }
    // Each link names the other, so following either never reaches a file. Both paths must be free
    // before the first link is made; it dangles until the second one exists.
    if (word == "@loop") {
      std::string one = tempfile("loop1", ""), two = tempfile("loop2", "");
      fs::remove(one);
      fs::remove(two);
      fs::create_symlink(two, one);
      fs::create_symlink(one, two);
      return one;
    }
    // Gives a path whose last part is exactly N bytes, in the folder that tempfile uses. Linux
    // file systems commonly allow 255 bytes in a name, so the cases with 255 and 256 stand on the
    // two sides of that limit: the first must run, the second be refused.
    if (word.rfind("@name:", 0) == 0) {
      std::string path = tempfile("", "");
      fs::remove(path);
      std::string name = fs::path(path).filename().string();
      // resize pads the name with 'n' up to N bytes, or cuts it when it is longer already. The
      // folder's part of the path is not counted in N.
      name.resize(std::stoul(word.substr(6)), 'n');
      return (fs::path(path).parent_path() / name).string();
    }
    if (word.rfind("@in:", 0) == 0) {
      // The folder is made at the first "@in:" word and used again by the later ones, so the files
      // of one case lie side by side. A catalogue that says "text t t.txt" therefore means the
      // t.txt which another word of the same case made.
      if (own.empty()) {
        own = tempfile("own", "");
        fs::remove(own);
        fs::create_directory(own);
      }
      // The first '=' ends the NAME, so the TEXT may hold more of them. For "@in:me.svg=frame" it
      // is at 10, and the NAME is the 10 - 4 = 6 bytes from 4 on: "me.svg".
      const size_t equals = word.find('=');
      const std::string name = word.substr(4, equals - 4);
      const std::string path = (fs::path(own) / name).string();
      // The stream is a temporary, so it is flushed and closed at the end of this statement,
      // before the player can read the file. Binary mode keeps line ends and odd bytes as the case
      // wrote them.
      std::ofstream(path, std::ios::binary) << word.substr(equals + 1);
      return made[name] = path;
    }
    // Given to --png, this puts the run's pictures in the folder where the made file lies. In
    // pictureisscript the line "snapshot me" then asks for me.svg, which is the script itself.
    if (word.rfind("@folderof:", 0) == 0)
      return fs::path(made.at(word.substr(10))).parent_path().string();
    if (word.rfind("@readonly:", 0) == 0) {
      // In a folder that anyone may write, so that only the file's own permissions stop it.
      fs::path folder = tempfile("writable", "");
      // The path that tempfile gave is a file, so it is removed before a folder can take its name.
      fs::remove(folder);
      fs::create_directory(folder);
      // This replaces the permissions, whatever the umask left of them, so that the user of
      // "@unprivileged" can make new files in the folder.
      fs::permissions(folder, fs::perms::all);
      size_t equals = word.find('=');
      std::string path = (folder / word.substr(10, equals - 10)).string();
      std::ofstream(path, std::ios::binary) << word.substr(equals + 1);
      // Done after the text is written, since an ordinary user could not open the file for writing
      // any more. The mode is 0444: others can still read it.
      fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
      return made[word.substr(10, equals - 10)] = path;
    }
    // What is left is "@NAME=TEXT", and such a word needs its '='. "@trace.jsonl=old" is split at
    // 12 into the name "trace.jsonl" and the text "old". The path is tempfile's choice, so a case
    // that depends on the exact file name uses "@in:" instead.
    if (word.rfind('@', 0) == 0) {
      size_t equals = word.find('=');
      std::string name = word.substr(1, equals - 1);
      return made[name] = tempfile(name, word.substr(equals + 1));
    }
    // Options, plain paths and "-" reach the player unchanged.
    return word;
  }
  // The message with each "{NAME/FILE}" made the name of that file.
  std::string expandmessage(std::string message) const {
    namespace fs = std::filesystem;
    // Each turn replaces the first brace left, until there is none. The path put in is searched
    // again on the next turn, so it must hold no '{' itself, and a message cannot ask for a
    // literal one.
    for (size_t open; (open = message.find('{')) != std::string::npos;) {
      // The first slash parts NAME from FILE, so FILE may have folders in it:
      // "{cat.txt/texts/none.txt}" is the file texts/none.txt in the folder of cat.txt.
      const size_t slash = message.find('/', open), close = message.find('}', open);
      // This method is const, so the map is read with at(), which throws if no word of the command
      // line made the NAME. Messages can therefore be expanded only after the arguments.
      const fs::path beside = fs::path(made.at(message.substr(open + 1, slash - open - 1)));
      const std::string file = message.substr(slash + 1, close - slash - 1);
      // The count close - open + 1 takes both braces out with the text between them. With cat.txt
      // made as /tmp/own/cat.txt, "{cat.txt/none.png}" becomes the name of /tmp/own/none.png.
      message.replace(open, close - open + 1,
                      nameof((beside.parent_path() / pathof(file)).lexically_normal()));
    }
    return message;
  }
  // The shell commands before the player's.
  static std::string expandbefore(const std::string& before) {
    // Only the whole text is a marker; a command such as a ulimit goes to the shell as it stands,
    // with its own separator at the end.
    if (before != "@unprivileged") return before;
    return unprivileged();
  }
  // A shell word whose end may be "@@NAME".
  std::string expandshell(const std::string& word) {
    // What comes before "@@" is the redirection and is kept: ">>@@script" is cut at 2 into ">>"
    // and the path of the script. A word without "@@", such as "<&-", is returned whole.
    size_t at = word.find("@@");
    return at == std::string::npos ? word : word.substr(0, at) + expand(word.substr(at));
  }

 private:
  // Filled as the words are expanded, and read by later words, the redirections and the message. A
  // NAME made twice stands for the later file.
  std::map<std::string, std::string> made;  // name -> path
  // Empty also means that no "@in:" word has come yet, which is how expand knows that it must make
  // the folder.
  std::string own;                          // the case's own folder, once one is made
};

// Whether the case needs POSIX: a shell for its streams, limits or user, a device (/dev/zero)
// or a link. Elsewhere (the Windows build) it is skipped.
bool needsposix(const badinput& b) {
  // Any of these three needs a shell to carry it out, whatever the arguments are. This also covers
  // "@readonly:", which the list below leaves out: its case runs as "@unprivileged".
  if (!b.input.empty() || !b.output.empty() || !b.before.empty()) return true;
  return std::any_of(b.args.begin(), b.args.end(), [](const std::string& arg) {
    // Prefixes that need a device or a link. "@spelled:" and "@loop" look alike in purpose, but
    // the first is only another way to write a path, so it is not listed and runs on every
    // platform. Paths under /nonexistent need no POSIX either.
    for (const char* posix : {"/dev/", "@link:", "@dangling:", "@loop"})
      if (arg.rfind(posix, 0) == 0) return true;
    return false;
  });
}

// The most a message may be: a few lines, whatever the input quoted in it (the plug-ins' own
// lines on the standard error stream included).
constexpr size_t longestmessage = 2048;

// The fixture has no state. What a case makes belongs to the casefiles object in the test's body,
// so no case sees the names of another.
class badinputs : public ::testing::TestWithParam<badinput> {};

// The order is fixed by what depends on what: the arguments make the files, their texts are then
// read, the redirections are expanded from the names made, and only then does the player run. The
// checks are EXPECTs, so that one failing case shows its status, message and leftovers together.
TEST_P(badinputs, giveastatusandamessageandchangenofile) {
  const badinput& b = GetParam();
  // GTEST_SKIP returns from the test, so a skipped case makes no files.
  if (needsposix(b) && !hasposixshell()) GTEST_SKIP() << "the case needs POSIX";
#ifdef QEM_SANITIZED
  // The shell's ulimit -v counts in units of 1024 bytes, so the 20000 of outofmemory leaves the
  // player about 20 MB of address space.
  if (b.before.find("ulimit -v") != std::string::npos)
    GTEST_SKIP() << "the sanitizers' shadow memory needs the address space";
#endif
  casefiles files(b.script);
  std::vector<std::string> args;
  // Read before the run, to be compared after it. is_regular_file follows links, so a link to the
  // script is read as well, through its own path. Folders, devices and links that lead nowhere are
  // left out.
  std::map<std::string, std::string> given;  // every regular file named -> its text
  for (const std::string& arg : b.args) {
    args.push_back(files.expand(arg));
    // The overload without an error code throws when the path cannot be looked up, which would end
    // the cases loopoflinks and nametoolong before the player ran. With it such a path counts as
    // no regular file.
    std::error_code notafile;  // such as a loop of links or a name too long
    if (std::filesystem::is_regular_file(args.back(), notafile))
      given[args.back()] = readfile(args.back());
  }
  // Expanded after the loop because "@@NAME" in a redirection may name a file that the arguments
  // made.
  playerrun run = runplayerwith(args, files.expandshell(b.input), files.expandshell(b.output),
                                casefiles::expandbefore(b.before));
  EXPECT_EQ(run.status, b.status) << run.err.substr(0, longestmessage);
  // On success the message is a part of standard output and is compared as written. On failure the
  // error stream must have the player's own prefix as well, so a message from the shell or a
  // loader alone does not pass.
  if (b.status == 0) {
    EXPECT_TRUE(has(run.out, b.message)) << run.out.substr(0, longestmessage);
  } else {
    EXPECT_TRUE(has(run.err, "qem-player: ")) << run.err.substr(0, longestmessage);
    // The names in braces are expanded only now, when every file of the case has its path.
    EXPECT_TRUE(has(run.err, files.expandmessage(b.message))) << run.err.substr(0, longestmessage);
  }
  // Checked for a run that succeeds too. The whole size is compared, while the text shown with a
  // failure is cut to the same limit.
  EXPECT_LE(run.err.size(), longestmessage) << run.err.substr(0, longestmessage);
  // A file that was removed or emptied fails as well as one that was rewritten, since its old text
  // must still be there. The "old" contents in the table exist for this: an output opened too
  // early would lose them.
  for (const auto& [path, text] : given) EXPECT_EQ(readfile(path), text) << path;
  // Both streams are checked, because the player echoes script commands on one and quotes bad
  // input on the other. An ESC from a script has to come out as the four characters \x1b.
  EXPECT_FALSE(hascontrol(run.out)) << run.out.substr(0, longestmessage);
  EXPECT_FALSE(hascontrol(run.err)) << run.err.substr(0, longestmessage);
  EXPECT_FALSE(leftrunning(testfiles())) << "a process that the case started runs on";
  // Compared with an empty list rather than tested for emptiness, so that a failure prints the
  // names of the files left.
  EXPECT_EQ(partialfiles(), std::vector<std::string>());
}

// As long as a script line may be. Putting "#" before all but one of its bytes gives a line of
// exactly 65536, which is read; "#" before the whole of it gives 65537, which is refused. Both
// cases end the line with CRLF, which shows that the line end is not counted.
const std::string longestline(65536, 'c');

// The hint at running frames alone names this platform's null device (NUL on Windows).
const std::string framesalone =
    "--frames is for a script run (give " + std::string(nulldevice) + " as the SCRIPT";

// The same text that "@folder" expands to, so messages built with it match the path that the
// player was given.
const std::string folder = ::testing::TempDir();
// The two parent_path calls drop the player's file name and then its folder. With the player at
// /b/bin/qem-player and the ending ".so", this is /b/lib/qem-dossier.so. As a regular file on the
// command line, the plug-in is also checked to be unchanged.
const std::string dossiermodule = (std::filesystem::path(QEM_PLAYER).parent_path().parent_path() /
                                   "lib" / ("qem-dossier" + std::string(moduleending)))
                                      .string();

// Each entry is one test, named by its first field through the function at the end. A text with a
// NUL gives its length in bytes, which must be counted again when the text changes: the catalognul
// word is 25 bytes long, and without the number it would stop after 21. Several cases name outputs
// that already hold "old", or more than one output, to show that a refused run leaves them all as
// they were.
INSTANTIATE_TEST_SUITE_P(
    cases, badinputs,
    ::testing::Values(
        // The command line.
        badinput{"option",
                 {"--colour", "red"},
                 "",
                 2,
                 "unknown option '--colour'\nTry 'qem-player --help'."},
        badinput{"optionvalue",
                 {"--frames", "-3"},
                 "",
                 2,
                 "the option --frames needs a whole number, 0 or more, not '-3'"},
        badinput{"steps", {"--step", "fast"}, "", 2, "the option --step needs seconds"},
        badinput{"novalue", {"--seed"}, "", 2, "the option --seed needs a value"},
        badinput{"singledash", {"-x"}, "", 2, "unknown option '-x'\nTry 'qem-player --help'."},
        badinput{"unknownwithoutvalue", {"--colour"}, "", 2, "unknown option '--colour'"},
        badinput{"consolewithscript",
                 {"--console", "@script"},
                 "frame\n",
                 2,
                 "; leave out --console to play the SCRIPT\n"},
        badinput{"twoscripts", {"a.play", "b.play"}, "", 2, "only one SCRIPT"},
        badinput{"console", {"--console"}, "", 2, "the console needs a terminal"},
        badinput{"consoletrace",
                 {"--console", "--trace", "-"},
                 "",
                 2,
                 "the console shows its screen on standard output; give --trace a file"},
        badinput{"consoleframes", {"--console", "--frames", "5"}, "", 2, framesalone},
        badinput{"windowconsole",
                 {"--window", "--console"},
                 "",
                 2,
                 "the console and the window are two fronts; give --console or --window"},
        badinput{"windowframes", {"--window", "--frames", "5"}, "", 2, framesalone},
        badinput{"presenterwindow",
                 {"--presenter", "--window"},
                 "",
                 2,
                 "the presenter is a front of its own, as the window is; give --presenter or "
                 "--window"},
        badinput{"presenterconsole",
                 {"--console", "--presenter"},
                 "",
                 2,
                 "the presenter is a front of its own, as the console is; give --presenter or "
                 "--console"},
        badinput{"fullscreenalone",
                 {"--fullscreen", "2", "@script"},
                 "frame\n",
                 2,
                 "--fullscreen N puts the presenter's program on monitor N; give --presenter too"},
        badinput{"fullscreenzero",
                 {"--presenter", "--fullscreen", "0"},
                 "",
                 2,
                 "the option --fullscreen needs a monitor's number, 1 for the primary, not '0'"},
        // What the player is given to read.
        badinput{"noscript",
                 {"/nonexistent/tour.play"},
                 "",
                 1,
                 "cannot read the script /nonexistent/tour.play"},
        badinput{"scriptfolder", {"@folder"}, "", 1, "it is a folder"},
        badinput{"catalogfolder",
                 {"--catalog", "@folder"},
                 "",
                 1,
                 "cannot read the catalogue " + folder + ": it is a folder"},
        badinput{"closedinput", {"-"}, "", 1, "cannot read standard input: it is closed", "<&-"},
        badinput{"readerror",
                 {"-"},
                 "",
                 1,
                 "cannot read standard input at line 1: Is a directory",
                 "</"},
        badinput{"endlessline",
                 {"/dev/zero"},
                 "",
                 2,
                 "/dev/zero:1: expected a line of at most 65536 bytes"},
        badinput{"endlesscatalog",
                 {"--catalog", "/dev/zero", "/dev/null"},
                 "",
                 1,
                 "cannot read the catalogue /dev/zero: it is longer than 1048576 bytes"},
        badinput{"catalogtwice",
                 {"--catalog", "@twice.txt=scene qem/trio\ntext qem/trio\n"},
                 "",
                 1,
                 ", line 2: 'qem/trio' is declared twice (first on line 1)"},
        badinput{"catalognul",
                 {"--catalog", std::string("@nul.txt=scene qem/tr\0io\n", 25)},
                 "",
                 1,
                 ", line 1: a NUL byte"},
        badinput{"catalogwordcut",
                 {"--catalog", "@long.txt=scene a " + std::string(1000000, 'w') + "\n"},
                 "",
                 1,
                 ", line 1: unexpected 'wwww"
                 "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"
                 "...' (the first 80 of 1000000 bytes)"},
        badinput{"catalogtoomuch",
                 {"--catalog", "@sets.txt=" + slidesets(2000)},
                 "",
                 1,
                 ", line 20: the catalogue makes more than 20000 scenes, slides, textures and "
                 "capture sources"},
        // The catalogue's files: read at start, before anything is written.
        badinput{"cataloguepicturemissing",
                 {"--catalog", "@in:cat.txt=scene a\ntexture t none.png\n", "--trace",
                  "@trace.jsonl=old\n", "--record", "@r.play=old\n", "@script"},
                 "frame\n",
                 1,
                 "cat.txt, line 2: cannot read the picture {cat.txt/none.png}: "},
        badinput{"cataloguetextmissing",
                 {"--catalog", "@in:cat.txt=text t texts/none.txt\n", "--snapshot",
                  "@snap.svg=old\n", "@script"},
                 "frame\n",
                 1,
                 "cat.txt, line 1: cannot read the text {cat.txt/texts/none.txt}: "},
        badinput{"cataloguefolderoutside",
                 {"--catalog", "@in:cat.txt=\nslides s ../elsewhere\n", "@script"},
                 "frame\n",
                 1,
                 "cat.txt, line 2: cannot take the folder '../elsewhere': it leads outside the "
                 "catalogue's folder"},
        badinput{
            "traceisacataloguetext",
            {"--catalog", "@in:cat.txt=text t t.txt\n", "--trace", "@in:t.txt=a line\n", "@script"},
            "frame\n",
            2,
            "is the same file as the catalogue's file"},
        badinput{
            "modules",
            {"--plugins", "/nonexistent/lib"},
            "",
            1,
            "cannot load the plug-in /nonexistent/lib/qem-dossier" + std::string(moduleending)},
        badinput{"scene",
                 {"--scene", "dossier/none"},
                 "",
                 1,
                 "no scene is registered as 'dossier/none'"},
        // Script lines.
        badinput{"scriptline",
                 {"@script"},
                 "key x\n\n# note\nframe two\nkey y\n",
                 2,
                 "script.play:4: expected a frame count (a whole number, 0 or more), not 'two'"},
        badinput{"nul",
                 {"@script"},
                 std::string("frame\nkey a\0b\n", 13),
                 2,
                 "script.play:2: expected no NUL byte"},
        badinput{"utf16littleendian",
                 {"@script"},
                 utf16(u"frame\r\nkey \u00EBffect\r\n", true),
                 0,
                 "> key \\xebffect    [line 2]"},
        badinput{"utf16bigendian",
                 {"@script"},
                 utf16(u"frame\nkey \u00EBffect\n", false),
                 0,
                 "> key \\xebffect    [line 2]"},
        badinput{"utf16beyondlatin1",
                 {"@script"},
                 utf16(u"frame\nkey \u20AC\nframe\n", true),
                 2,
                 "script.play:2: expected characters up to U+00FF in a UTF-16 script (each is "
                 "read as its Latin-1 byte), not U+20AC"},
        badinput{"longestlinewithcrlf",
                 {"@script"},
                 "frame\r\n#" + longestline.substr(1) + "\r\nframe\r\n",
                 0,
                 "> frame    [line 3]"},
        badinput{"toolonglinewithcrlf",
                 {"@script"},
                 "frame\r\n#" + longestline + "\r\nframe\r\n",
                 2,
                 "script.play:2: expected a line of at most 65536 bytes"},
        badinput{"lineofcontrolbytes",
                 {"@script"},
                 std::string(65536, '\x01') + "\n",
                 2,
                 "...' (the first 80 of 65536 bytes)"},
        badinput{"byteordermark",
                 {"@script"},
                 "\xEF\xBB\xBF"
                 "frame\n",
                 0,
                 "> frame    [line 1]"},
        badinput{"controlbytesinacommand",
                 {"@script"},
                 "key \x1b[2J\x7f\n",
                 0,
                 "> key \\x1b[2J\\x7f    [line 1]"},
        badinput{"controlbytesinamessage",
                 {"@script"},
                 "frame\nscene \x1b[31mred\n",
                 1,
                 "script.play:2: no scene is registered as '\\x1b[31mred'"},
        badinput{
            "controlbytesinanoption", {"--\x1b[2J", "red"}, "", 2, "unknown option '--\\x1b[2J'"},
        badinput{"scriptscene",
                 {"@script"},
                 "frame\nscene nowhere\n",
                 1,
                 "script.play:2: no scene is registered as 'nowhere'"},
        badinput{"dumpscene", {"@script"}, "dump nowhere\n", 1, "script.play:1: no scene"},
        badinput{"snapshotname",
                 {"@script"},
                 "frame\nsnapshot ../up\n",
                 2,
                 "script.play:2: expected a picture name"},
        badinput{"snapshotdevice",
                 {"@script"},
                 "frame\nsnapshot nul.svg\n",
                 2,
                 "script.play:2: expected a picture name that Windows does not keep for a device"},
        badinput{"snapshotport",
                 {"@script"},
                 "frame\nsnapshot Com7\n",
                 2,
                 "script.play:2: expected a picture name that Windows does not keep for a device"},
        badinput{"infiniteclock",
                 {"@script"},
                 "advance 1e308\nadvance 1e308\n",
                 1,
                 "script.play:2: the clock would pass the largest finite time"},
        badinput{"infiniteframe",
                 {"--step", "1e308", "@script"},
                 "clock 1.7e308\nframe\n",
                 1,
                 "script.play:2: the clock would pass the largest finite time"},
        badinput{"optionbeyondint",
                 {"@script"},
                 "opt exec 99999999999\nload\nframe\ndump\n",
                 0,
                 "exec=\"2147483647\""},
        badinput{"largestdepth",
                 {"@script"},
                 "iopt exec 2147483647\nload\nframe\ndump\n",
                 0,
                 "exec=\"2147483647\""},
        badinput{"outofmemory",
                 {"--trace", "@trace.jsonl=old\n", "--catalog", "@sets.txt=" + slidesets(19),
                  "/dev/null"},
                 "",
                 1,
                 "qem-player: out of memory: the run stopped, and no file it was writing was kept",
                 "</dev/null",
                 "",
                 "ulimit -v 20000;"},
        // What the player writes.
        badinput{"recordisscript",
                 {"--record", "@@script", "@script"},
                 "frame\nkey a\n",
                 2,
                 "the record " + folder},
        badinput{"traceisscriptbyalink",
                 {"--trace", "@link:script", "@script"},
                 "frame\n",
                 2,
                 "is the same file as the script"},
        badinput{"traceisscriptspelledotherwise",
                 {"--trace", "@spelled:script", "@script"},
                 "frame\n",
                 2,
                 "is the same file as the script"},
        badinput{"traceisstandardinput",
                 {"--trace", "@script", "-"},
                 "frame\n",
                 2,
                 "is the same file as standard input",
                 "<@@script"},
        badinput{"outputisscript",
                 {"@script"},
                 "frame\n",
                 2,
                 "standard output is the same file as the script",
                 "</dev/null",
                 ">>@@script"},
        badinput{
            "traceisplugin", {"--trace", dossiermodule}, "", 2, "is the same file as the plug-in"},
        badinput{"recordistrace",
                 {"--trace", "@trace.jsonl=old\n", "--record", "@@trace.jsonl"},
                 "",
                 2,
                 "is the same file as the trace"},
        badinput{"danglinglinktotherecord",
                 {"--trace", "@dangling:target.jsonl", "--record", "@@target.jsonl"},
                 "",
                 2,
                 "is the same file as the trace"},
        badinput{"loopoflinks", {"--trace", "@loop"}, "", 1, ": Too many levels of symbolic links"},
        badinput{"longestname", {"--trace", "@name:255"}, "", 0, "== main scene: dossier/sample"},
        badinput{"nametoolong", {"--trace", "@name:256"}, "", 1, "name too long"},
        badinput{"readonly",
                 {"--trace", "@readonly:ro.jsonl=old\n"},
                 "",
                 1,
                 "ro.jsonl: Permission denied",
                 "",
                 "",
                 "@unprivileged"},
        badinput{"fulldisk",
                 {"--trace", "/dev/full"},
                 "",
                 1,
                 "cannot write the trace /dev/full: No space left on device"},
        badinput{"pngfolderisafile",
                 {"--png", "@notafolder=a file where the folder would be\n"},
                 "",
                 1,
                 "qem-player: cannot make the folder " + folder},
        badinput{"tracefolder",
                 {"--trace", "@folder"},
                 "",
                 1,
                 "cannot write the trace " + folder + ": it is a folder"},
        badinput{"snapshotfolderatonce",
                 {"--trace", "@trace.jsonl=old\n", "--snapshot", "/nonexistent/s.svg", "@script"},
                 "frame\n",
                 1,
                 "cannot write the snapshot /nonexistent/s.svg: No such file or directory"},
        badinput{"helpfull",
                 {"--help"},
                 "",
                 1,
                 "cannot write standard output",
                 "</dev/null",
                 ">/dev/full"},
        badinput{"helpclosed",
                 {"--help"},
                 "",
                 1,
                 "cannot write standard output: it is closed",
                 "</dev/null",
                 ">&-"},
        badinput{"outputfull",
                 {"/dev/null"},
                 "",
                 1,
                 "cannot write standard output",
                 "</dev/null",
                 ">/dev/full"},
        badinput{"outputclosed",
                 {"/dev/null"},
                 "",
                 1,
                 "cannot write standard output: it is closed",
                 "</dev/null",
                 ">&-"},
        badinput{"traceoutputfull",
                 {"--trace", "-", "/dev/null"},
                 "",
                 1,
                 "cannot write standard output",
                 "</dev/null",
                 ">/dev/full"},
        badinput{"record",
                 {"--record", "/nonexistent/r.play"},
                 "",
                 1,
                 "cannot write the record /nonexistent/r.play"},
        badinput{"snapshot",
                 {"--snapshot", "/nonexistent/s.svg"},
                 "",
                 1,
                 "cannot write the snapshot /nonexistent/s.svg"},
        // The pictures a script asks for are outputs too: refused, when one would be another
        // file of the run, at the line that asks (and the run keeps every file that stood).
        badinput{"pictureisscript",
                 {"@in:me.svg=frame\nsnapshot me\n", "--png", "@folderof:me.svg"},
                 "",
                 2,
                 "me.svg is the same file as the script"},
        badinput{"pictureiscatalogue",
                 {"--catalog", "@in:cat.svg=scene x\n", "--png", "@folderof:cat.svg", "--trace",
                  "@trace.jsonl=old\n", "@script"},
                 "frame\nsnapshot cat\n",
                 2,
                 "cat.svg is the same file as the catalogue"},
        badinput{"lastpictureistrace",
                 {"--trace", "@in:last.svg=old\n", "--png", "@folderof:last.svg", "@script"},
                 "frame\n",
                 2,
                 "last.svg is the same file as the trace"},
        // A run that cannot start writes nothing: the outputs that stood stay.
        badinput{"startfails",
                 {"--plugins", "/nowhere", "--trace", "@good.jsonl=old\n", "--snapshot",
                  "@snap.svg=old\n", "--record", "@r.play=old\n", "@script"},
                 "frame\n",
                 1,
                 "cannot load the plug-in /nowhere/qem-dossier"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
