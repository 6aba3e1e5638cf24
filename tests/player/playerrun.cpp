/*
 * Runs the built player as a separate program with its output going to files, reads those back
 * into a playerrun and holds the checks that tests make on traces and records. runplayer turns a
 * script into a file and hands over to runplayerwith, which starts the program directly or
 * composes a shell line, then reads both streams back. The paths come from tempfile, which builds
 * on testfiles and so on the one folder of the process. expectstoppedrun puts most of the helpers
 * together: it reads a trace and its record, then runs the player again on the record.
 */
#include "playerrun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <thread>

#include "support/process.h"

namespace {

// A folder of this process's own for its temporary files, made at the first use. Names
// alone would not do: another run of the same test at the same time (a second worktree, the
// sanitizer build beside the release one) would write the same files. It is removed when
// the process ends with every test passed, and kept, with a note, when one failed.
class ownfolder {
 public:
  ownfolder() {
    std::random_device random;
    // A name already taken makes create_directory return false, and another is drawn. A real
    // failure, such as a missing parent folder, uses up the tries in the same way and ends in the
    // abort below.
    for (int tries = 0; tries < 100; ++tries) {
      std::ostringstream name;
      name << ::testing::TempDir() << "qemplayer-" << std::hex << random();
      std::error_code failed;
      // Made only when it is not there yet, so that no two processes share one.
      if (std::filesystem::create_directory(name.str(), failed)) {
        // The closing slash lets testfiles append the start of a file name directly.
        path = name.str() + "/";
        return;
      }
    }
    std::cerr << "cannot make a temporary folder in " << ::testing::TempDir() << '\n';
    std::abort();
  }
  ~ownfolder() {
    if (::testing::UnitTest::GetInstance()->Passed()) {
      std::error_code failed;
      // With an error code the removal reports a failure instead of throwing, which in a
      // destructor would end the process.
      std::filesystem::remove_all(path, failed);
      if (failed) std::cerr << "cannot remove " << path << ": " << failed.message() << '\n';
    } else {
      std::cerr << "the failed tests' files are in " << path << '\n';
    }
  }
  // A copy would remove the same folder when it is destroyed, while the other still uses it.
  ownfolder(const ownfolder&) = delete;
  ownfolder& operator=(const ownfolder&) = delete;
  std::string path;
};

}  // namespace

// Binary mode keeps line ends as they are written, so that traces can be compared byte for byte. A
// file that does not open yields no characters, hence the empty string.
std::string readfile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const std::string& tempfolder() {
  // Built at the first call, so a process that writes no files makes no folder.
  static ownfolder folder;
  return folder.path;
}

std::string testfiles() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // gtest has no current test outside a running one, as in code that runs before the tests.
  std::string testname = test ? test->name() : "any";
  // The name of a parameterised test holds a slash, which would be read as a folder: "cases/3"
  // becomes "cases_3".
  for (char& c : testname)
    if (c == '/') c = '_';
  return tempfolder() + testname + "_";
}

std::string tempfile(const std::string& name, const std::string& text) {
  // Counts over the whole process, so the same name asked for twice in one test gives two files,
  // such as T_1_out.txt and T_3_out.txt.
  static int made = 0;
  std::string path = testfiles() + std::to_string(++made) + "_" + name;
  // The unnamed stream is closed at the end of this statement, so the text is written out before
  // the path reaches another program.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::vector<std::string> partialfiles() {
  std::vector<std::string> left;
  const std::string own = testfiles();  // the test's files, and those in its folders
  for (const auto& entry : std::filesystem::recursive_directory_iterator(tempfolder())) {
    const std::string path = entry.path().string();
    // rfind from position 0 can match only at the start, so this asks whether path begins with
    // own.
    if (path.rfind(own, 0) == 0 &&
        entry.path().filename().string().find(".partial-") != std::string::npos)
      left.push_back(path);
  }
  return left;
}

playerrun runplayer(const std::vector<std::string>& args, const std::string& script) {
  std::vector<std::string> all = args;
  if (!script.empty()) all.push_back(tempfile("script.play", script));
  return runplayerwith(all, "", "");
}

// The shell is used only when one of input, output and before is given. The line then reads:
// before, program, args, input, output, error file. With an output of the caller's the file behind
// run.out is not written to, so run.out stays empty.
playerrun runplayerwith(const std::vector<std::string>& args, const std::string& input,
                        const std::string& output, const std::string& before) {
  std::string out = tempfile("out.txt", ""), err = tempfile("err.txt", "");
  playerrun run;
  if (input.empty() && output.empty() && before.empty()) {
    run.status = runprogram(QEM_PLAYER, args, out, err);
  } else {
    // Appended word by word: g++ 12 warns falsely on a literal + a temporary string.
    std::string line = before;
    line += shellword(QEM_PLAYER);
    // The arguments are quoted as words; before, input and output go in as they are, since they
    // are shell syntax.
    for (const std::string& a : args) (line += ' ') += shellword(a);
    (line += ' ') += input.empty() ? std::string("</dev/null") : input;
    line += ' ';
    if (output.empty()) {
      (line += '>') += shellword(out);
    } else {
      line += output;
    }
    (line += " 2>") += shellword(err);
    run.status = runshell(line);
  }
  run.out = readfile(out);
  run.err = readfile(err);
  return run;
}

std::vector<std::string> playerrun::lines() const {
  std::vector<std::string> all;
  std::istringstream text(out);
  for (std::string line; std::getline(text, line);) all.push_back(line);
  return all;
}

std::vector<std::string> playerrun::records(const std::string& op) const {
  std::vector<std::string> found;
  // The closing quote is part of the start, so "frame" does not match an op that merely begins so.
  // The op has to be the record's first field.
  const std::string start = "{\"op\":\"" + op + "\"";
  for (const std::string& line : lines())
    if (line.rfind(start, 0) == 0) found.push_back(line);
  return found;
}

std::string textfield(const std::string& line, const std::string& name) {
  // The key includes the value's opening quote, so a field holding null or a number counts as
  // absent.
  const std::string key = "\"" + name + "\":\"";
  size_t at = line.find(key);
  if (at == std::string::npos) return "";
  std::string text;
  for (size_t i = at + key.size(); i < line.size() && line[i] != '"'; ++i) {
    // Dropping the backslash and taking the next character as it is keeps an escaped quote from
    // ending the value: a\"b gives a"b.
    if (line[i] == '\\' && i + 1 < line.size()) ++i;
    text += line[i];
  }
  return text;
}

std::string slidesets(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "slides s" + std::to_string(i) + " 1000\n";
  return text;
}

std::string utf16(std::u16string_view text, bool little) {
  std::string bytes;
  auto put = [&](char16_t unit) {
    const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
    bytes += little ? low : high;
    bytes += little ? high : low;
  };
  // The mark goes through put like the text, so its bytes show the order: FF FE for little-endian,
  // FE FF for big-endian.
  put(0xFEFF);
  for (char16_t unit : text) put(unit);
  return bytes;
}

std::vector<std::string> besides(const std::string& path) {
  namespace fs = std::filesystem;
  std::vector<std::string> found;
  const std::string name = fs::path(path).filename().string();
  for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) {
    std::string other = entry.path().filename().string();
    // For a.txt this finds a.txt.partial-12 but not a.txt itself. Bare names are returned, without
    // the folder, which freshfile puts back before it removes them.
    if (other != name && other.rfind(name, 0) == 0) found.push_back(other);
  }
  return found;
}

std::string freshfile(const std::string& name, const std::string& text) {
  std::string path = tempfile(name, text);
  for (const std::string& left : besides(path))
    std::filesystem::remove(std::filesystem::path(path).parent_path() / left);
  return path;
}

bool waitfor(const std::string& path, const std::string& part) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // The file is read before the time is looked at, so a part that is already there is found
  // without waiting. A file that does not exist yet reads as empty and is waited for.
  while (readfile(path).find(part) == std::string::npos) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

void expectwholerecords(const std::string& trace) {
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.back(), '\n');
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    // A blank line fails here and leaves the function, so back() below is not called on an empty
    // string.
    ASSERT_EQ(line.rfind("{\"op\":\"", 0), 0u) << line;
    ASSERT_EQ(line.back(), '}') << line;
  }
}

void expectstoppedrun(const std::string& trace, const std::string& record,
                      const std::string& account) {
  const std::string written = readfile(trace);
  expectwholerecords(written);
  auto has = [](const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  };
  EXPECT_TRUE(has(written, "{\"op\":\"command\",\"line\":2,\"text\":\"frame 100000000\"}\n"));
  // Frame 1 belongs to the first command, so a frame 3 shows that the long command ran at least
  // two.
  EXPECT_TRUE(has(written, "{\"op\":\"frame\",\"n\":3,")) << "frames of the long command ran";
  // The record holds the frames that ran, so that it replays to the trace the run wrote: the
  // same frames and all in them, the long command's own command record aside.
  size_t frames = 0;
  for (size_t at = 0; (at = written.find("{\"op\":\"frame\"", at)) != std::string::npos; ++at)
    ++frames;
  const std::string told = readfile(record);
  // One frame is the first command's and the rest the long one's: with 501 frames in the trace the
  // record must begin "frame", "frame 500".
  EXPECT_EQ(told.rfind("frame\nframe " + std::to_string(frames - 1) + "\n# replay: qem-player ", 0),
            0u)
      << told;
  const std::string again = tempfile("again.jsonl", "");
  playerrun replay = runplayer({"--trace", again, record});
  ASSERT_EQ(replay.status, 0) << replay.err;
  // The command record tells the count asked for, 100000000 in one trace and the frames that ran
  // in the other. Its text is cut from both and its newline left, so the remaining lines still
  // correspond.
  auto withoutlongcommand = [](std::string text) {
    const size_t at = text.find("{\"op\":\"command\",\"line\":2,");
    if (at != std::string::npos) text.erase(at, text.find('\n', at) - at);
    return text;
  };
  EXPECT_EQ(withoutlongcommand(readfile(again)), withoutlongcommand(written));
  EXPECT_TRUE(has(account, "same screen")) << "the account is told to its end";
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(besides(trace).empty()) << besides(trace).front();
  EXPECT_TRUE(besides(record).empty()) << besides(record).front();
}
