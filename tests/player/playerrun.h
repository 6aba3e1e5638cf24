// Runs the built qem-player as a separate program and keeps what it wrote.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct playerrun {
  int status = -1;  // the exit status
  std::string out;  // standard output
  std::string err;  // standard error
  // The lines of out (the trace, when it went there).
  std::vector<std::string> lines() const;
  // The trace lines whose op is op.
  std::vector<std::string> records(const std::string& op) const;
};

// Runs qem-player with args. A non-empty script is written to a file first and given as
// the last argument.
playerrun runplayer(const std::vector<std::string>& args, const std::string& script = "");

// Runs qem-player with args through a POSIX shell, its standard input and output as the shell
// words input and output give them ("<&-", "</tmp", ">/dev/full"; empty: /dev/null and a
// file kept in out), after the shell commands before (such as "ulimit -v 20000;"). With all
// three empty it needs no shell, as runplayer.
playerrun runplayerwith(const std::vector<std::string>& args, const std::string& input,
                        const std::string& output, const std::string& before = "");

// The whole of a file ("" when it cannot be read).
std::string readfile(const std::string& path);

// This process's own temporary folder, made at the first call.
const std::string& tempfolder();

// Where the running test's files go: this process's own temporary folder (below gtest's
// TempDir) and the start of their names, the test's name.
std::string testfiles();

// Writes text to a fresh file in this process's own temporary folder (below gtest's TempDir)
// and returns its path.
std::string tempfile(const std::string& name, const std::string& text);

// The partial files (NAME.partial-PID) left beside the running test's files and in its
// folders.
std::vector<std::string> partialfiles();

// The files beside path whose name starts with path's name (its partial files among them).
std::vector<std::string> besides(const std::string& path);

// A fresh file of that name with text, without the files beside it that a former run left.
std::string freshfile(const std::string& name, const std::string& text);

// Waits until the file at path holds part; false after 30 s.
bool waitfor(const std::string& path, const std::string& part);

// Every line of a trace is one whole record, and the last ends with its newline.
void expectwholerecords(const std::string& trace);

// A script whose second command runs far longer than a test waits: a run of it to stop.
inline constexpr const char* longrun = "frame\nframe 100000000\n";
// What a run of longrun with --trace trace and --record record, stopped in its long command,
// leaves: every record of the trace whole, frames of the long command run, the record in
// place with the frames that ran, replaying to the same trace, the account (standard output)
// told to its end, and no partial file.
void expectstoppedrun(const std::string& trace, const std::string& record,
                      const std::string& account);

// A catalogue of count slide sets of 1000 slides, "slides sN 1000" each.
std::string slidesets(int count);

// text in UTF-16 after its byte order mark, little-endian or big-endian, as Notepad and
// PowerShell write "Unicode".
std::string utf16(std::u16string_view text, bool little);

// The text of a JSON string field in a trace line ("" when absent).
std::string textfield(const std::string& line, const std::string& name);
