#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

extern char** environ;

int runprogram(const std::string& program, const std::vector<std::string>& args,
               const std::string& out, const std::string& err) {
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t child;
  int failed = posix_spawn(&child, program.c_str(), &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (failed) return -1;
  int waited;
  if (waitpid(child, &waited, 0) != child) return -1;
  return WIFEXITED(waited) ? WEXITSTATUS(waited) : -1;
}

std::string shellword(const std::string& word) {
  std::string q = "'";
  for (char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q += "'";
}

bool hasposixshell() {
  return true;
}

int runshell(const std::string& line) {
  int waited = std::system(line.c_str());
  return WIFEXITED(waited) ? WEXITSTATUS(waited) : -1;
}

namespace {

// The command line of the process /proc/NAME, or empty when it has gone: a process of another
// program may end between the folder's listing and the reading of its file, and reading it
// then fails (ESRCH), which must not fail the test that asked.
std::string commandlineof(const std::string& name) {
  const int file = open(("/proc/" + name + "/cmdline").c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::string();
  std::string line;
  char buffer[4096];
  ssize_t got;
  while ((got = read(file, buffer, sizeof buffer)) > 0) line.append(buffer, got);
  close(file);
  return line;
}

}  // namespace

bool leftrunning(const std::string& mark) {
  std::error_code failed;
  for (std::filesystem::directory_iterator entry("/proc", failed), end; !failed && entry != end;
       entry.increment(failed)) {
    const std::string name = entry->path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    if (name == std::to_string(getpid())) continue;
    if (commandlineof(name).find(mark) != std::string::npos) return true;
  }
  return false;
}

std::string unprivileged() {
  return geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
}
