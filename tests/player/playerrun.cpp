#include "playerrun.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// arg in single quotes for the shell, after a blank.
std::string quotedarg(const std::string& arg) {
  std::string q = " '";
  for (char c : arg) {
    if (c == '\'') {
      q += "'\\''";
    } else {
      q += c;
    }
  }
  return q += "'";
}

}  // namespace

std::string readfile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string tempfile(const std::string& name, const std::string& text) {
  static int made = 0;
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string testname = test ? test->name() : "any";
  for (char& c : testname)
    if (c == '/') c = '_';
  std::string path =
      ::testing::TempDir() + "qemplayer_" + testname + "_" + std::to_string(++made) + "_" + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

playerrun runplayer(const std::vector<std::string>& args, const std::string& script) {
  std::vector<std::string> all = args;
  if (!script.empty()) all.push_back(tempfile("script.play", script));
  return runplayerwith(all, "</dev/null", "");
}

playerrun runplayerwith(const std::vector<std::string>& args, const std::string& input,
                        const std::string& output, const std::string& before) {
  std::string line = before + quotedarg(QEM_PLAYER);
  for (const std::string& a : args) line += quotedarg(a);
  std::string out = tempfile("out.txt", ""), err = tempfile("err.txt", "");
  line += ' ';
  line += input;
  line += ' ';
  if (output.empty()) {
    line += '>';
    line += quotedarg(out);
  } else {
    line += output;
  }
  line += " 2>";
  line += quotedarg(err);
  int waited = std::system(line.c_str());
  playerrun run;
  run.status = WIFEXITED(waited) ? WEXITSTATUS(waited) : -1;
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
  const std::string start = "{\"op\":\"" + op + "\"";
  for (const std::string& line : lines())
    if (line.rfind(start, 0) == 0) found.push_back(line);
  return found;
}

std::string textfield(const std::string& line, const std::string& name) {
  const std::string key = "\"" + name + "\":\"";
  size_t at = line.find(key);
  if (at == std::string::npos) return "";
  std::string text;
  for (size_t i = at + key.size(); i < line.size() && line[i] != '"'; ++i) {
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

startedplayer startplayer(const std::vector<std::string>& args) {
  startedplayer started;
  started.outpath = tempfile("out.txt", "");
  started.errpath = tempfile("err.txt", "");
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, started.outpath.c_str(), O_WRONLY | O_TRUNC, 0);
  posix_spawn_file_actions_addopen(&files, 2, started.errpath.c_str(), O_WRONLY | O_TRUNC, 0);
  std::vector<std::string> words{QEM_PLAYER};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, QEM_PLAYER, &files, nullptr, argv.data(), environ) == 0) started.pid = pid;
  posix_spawn_file_actions_destroy(&files);
  return started;
}

int startedplayer::wait() {
  int status = -1;
  if (pid > 0) waitpid(pid, &status, 0);
  pid = -1;
  return status;
}

std::string onterminal(const std::string& command, const std::string& keys) {
  const std::string log = tempfile("terminal.log", "");
  std::string line = "(" + keys + ") | TERM=xterm script -qec ";
  line += quotedarg(command);
  line += quotedarg(log);
  line += " >/dev/null";
  [[maybe_unused]] int ended = std::system(line.c_str());
  return readfile(log);
}
