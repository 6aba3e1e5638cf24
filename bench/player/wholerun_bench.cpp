// The real qem-player, run as a user runs it: the panorama field test for 3,000 frames, at its
// scrolling line's bound (a runaway speed: 4,096 repeats a frame) beside an ordinary fast line
// (1,000 repeats a frame) as its floor. Each iteration is one whole run, start-up included; its
// page faults (the process's, from wait4) tell whether the frames touch fresh memory.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "support/figures.h"

namespace {

constexpr long long frames = 3000;

// The script's file: the field test with line 1 at speed, then the frames.
std::string scriptfile(const char* speed) {
  const std::string path = "/tmp/qem-bench-field-" + std::to_string(getpid()) + "-" + speed;
  if (FILE* f = std::fopen(path.c_str(), "w")) {
    std::fprintf(f, "scene panorama/0\niopt speed:1 %s\nload\nframe %lld\n", speed, frames);
    std::fclose(f);
  }
  return path;
}

void wholerun(benchmark::State& state, const char* speed) {
  const std::string script = scriptfile(speed);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  std::string program = QEM_PLAYER;
  char* argv[] = {program.data(), const_cast<char*>(script.c_str()), nullptr};
  uint64_t faults = 0;
  for (auto _ : state) {
    pid_t pid = -1;
    int status = 0;
    rusage used{};
    if (posix_spawn(&pid, QEM_PLAYER, &files, nullptr, argv, environ) != 0 ||
        wait4(pid, &status, 0, &used) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the player did not run");
      break;
    }
    faults += static_cast<uint64_t>(used.ru_minflt) + static_cast<uint64_t>(used.ru_majflt);
  }
  posix_spawn_file_actions_destroy(&files);
  std::remove(script.c_str());
  reportfaults(state, faults);
}

const figures registered{
    {"floor/player run: field test, 1,000 repeats a frame",
     [](benchmark::State& s) { wholerun(s, "528505"); },
     nullptr,
     {},
     nullptr,
     1},
    {"player run: field test at its bound, 4,096 repeats a frame",
     [](benchmark::State& s) { wholerun(s, "2000000000"); },
     "floor/player run: field test, 1,000 repeats a frame",
     {},
     nullptr,
     1},
};

}  // namespace
