#include "support/process.h"

#include <windows.h>

// After windows.h, which it needs.
#include <tlhelp32.h>

#include "support/windows/starting.h"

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

}  // namespace

std::wstring wide(const std::string& text) {
  std::wstring converted(text.size(), L'\0');
  converted.resize(static_cast<size_t>(
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), converted.data(),
                          static_cast<int>(converted.size()))));
  return converted;
}

HANDLE inherited(const std::string& path, bool write) {
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  return CreateFileW(wide(path).c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                     FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                     write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Through the wide calls, so that arguments and file names beyond the code page reach the
// program as they are.
bool startprogram(const std::string& program, const std::vector<std::string>& args, HANDLE in,
                  HANDLE out, HANDLE err, DWORD flags, PROCESS_INFORMATION& child) {
  std::string line = quoted(program);
  for (const std::string& a : args) {
    line += ' ';
    line += quoted(a);
  }
  std::wstring wideline = wide(line);
  STARTUPINFOW start = {};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdInput = in;
  start.hStdOutput = out;
  start.hStdError = err;
  return CreateProcessW(wide(program).c_str(), wideline.data(), nullptr, nullptr, TRUE, flags,
                        nullptr, nullptr, &start, &child);
}

int runprogram(const std::string& program, const std::vector<std::string>& args,
               const std::string& out, const std::string& err) {
  HANDLE in = inherited("NUL", false), output = inherited(out, true), error = inherited(err, true);
  PROCESS_INFORMATION child = {};
  bool started = in != INVALID_HANDLE_VALUE && output != INVALID_HANDLE_VALUE &&
                 error != INVALID_HANDLE_VALUE &&
                 startprogram(program, args, in, output, error, 0, child);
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

namespace {

// When the process started, as a number that orders the times of processes.
ULONGLONG started(HANDLE process) {
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) return 0;
  return static_cast<ULONGLONG>(created.dwHighDateTime) << 32 | created.dwLowDateTime;
}

// Whether the process numbered id runs still and started after this one: a child of this
// process, not one of an earlier process that had this one's number.
bool runningchild(DWORD id) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
  if (!process) return false;
  DWORD code = 0;
  bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE &&
                 started(process) >= started(GetCurrentProcess());
  CloseHandle(process);
  return running;
}

}  // namespace

// A child that has ended can stay listed for a moment: only one still running counts.
bool leftrunning(const std::string&) {
  HANDLE all = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (all == INVALID_HANDLE_VALUE) return false;
  PROCESSENTRY32W process = {};
  process.dwSize = sizeof process;
  bool found = false;
  for (BOOL more = Process32FirstW(all, &process); more && !found;
       more = Process32NextW(all, &process))
    found =
        process.th32ParentProcessID == GetCurrentProcessId() && runningchild(process.th32ProcessID);
  CloseHandle(all);
  return found;
}

std::string unprivileged() {
  return "";
}
