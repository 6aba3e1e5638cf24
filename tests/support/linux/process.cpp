/*
 * Starts programs directly or through the shell, waits for them, and searches /proc for ones still
 * running. Arguments given to runprogram go over as an array and need no quoting, whereas a line
 * for runshell is parsed by sh, which is what shellword quotes for. No state is kept between
 * calls.
 */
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
  // The pointers borrow from program and args, which outlive the spawn; the null at the end marks
  // where the array stops.
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t child;
  // Gives an error number rather than -1, and does not search PATH.
  int failed = posix_spawn(&child, program.c_str(), &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (failed) return -1;
  int waited;
  if (waitpid(child, &waited, 0) != child) return -1;
  return WIFEXITED(waited) ? WEXITSTATUS(waited) : -1;
}

std::string shellword(const std::string& word) {
  std::string q = "'";
  // A single quote cannot be escaped inside single quotes, so it closes them, adds \' and reopens:
  // it's becomes 'it'\''s'.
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

bool leftrunning(const std::string& mark) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    // This process may have mark in its own command line.
    if (name == std::to_string(getpid())) continue;
    // Read with read(2), not a stream: a process that ends while it is read fails the read
    // (ESRCH), which a stream would throw; what was read up to there is all there is.
    const int in = open((entry.path() / "cmdline").c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) continue;
    std::string line;
    char part[4096];
    // The arguments in cmdline are separated by NUL bytes, kept here by the explicit length, so a
    // mark spanning two arguments is not found.
    for (ssize_t got; (got = read(in, part, sizeof part)) > 0;) line.append(part, got);
    close(in);
    if (line.find(mark) != std::string::npos) return true;
  }
  return false;
}

std::string unprivileged() {
  // The trailing space lets the command follow directly.
  return geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
}
