#include "support/process.h"

#include <windows.h>

namespace {

// One argument as the C runtime's parser reads it back: in double quotes, with each run of
// backslashes before a quote (or before the closing quote) doubled and the quote escaped.
std::string quoted(const std::string& arg) {
  std::string q = "\"";
  size_t backslashes = 0;
  for (char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    q.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    backslashes = 0;
    q += c;
  }
  q.append(backslashes * 2, '\\');
  return q += '"';
}

// A handle the child inherits: the file at path, opened to read or written afresh.
HANDLE inherited(const char* path, bool write) {
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  return CreateFileA(path, write ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     &inherit, write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                     nullptr);
}

}  // namespace

int runprogram(const std::string& program, const std::vector<std::string>& args,
               const std::string& out, const std::string& err) {
  std::string line = quoted(program);
  for (const std::string& a : args) {
    line += ' ';
    line += quoted(a);
  }
  HANDLE in = inherited("NUL", false), output = inherited(out.c_str(), true),
         error = inherited(err.c_str(), true);
  STARTUPINFOA start = {};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdInput = in;
  start.hStdOutput = output;
  start.hStdError = error;
  PROCESS_INFORMATION child = {};
  bool started = in != INVALID_HANDLE_VALUE && output != INVALID_HANDLE_VALUE &&
                 error != INVALID_HANDLE_VALUE &&
                 CreateProcessA(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                nullptr, &start, &child);
  for (HANDLE h : {in, output, error})
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  if (!started) return -1;
  DWORD status = 0;
  bool exited = WaitForSingleObject(child.hProcess, INFINITE) == WAIT_OBJECT_0 &&
                GetExitCodeProcess(child.hProcess, &status);
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);
  return exited ? static_cast<int>(status) : -1;
}

std::string shellword(const std::string& word) {
  return quoted(word);
}

bool hasposixshell() {
  return false;
}

int runshell(const std::string&) {
  return -1;
}
