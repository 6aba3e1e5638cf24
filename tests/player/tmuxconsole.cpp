#include "tmuxconsole.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <thread>

#include "playerrun.h"
#include "support/process.h"

namespace {

using namespace std::chrono_literals;

// The watchdog, run by sh with the server's name, the program's pid file and its own pid file
// as $1 to $3 and the lifeline's far end as standard input. It waits for the end of the input,
// then ends the server and, when the program has not ended on the hang-up two seconds later,
// kills it. The program is known by its pid and start time, so that a pid used again by then
// is never signalled; a zombie has ended. Then, while a process of the server is left (at most
// two seconds more), it ends the server again: a tmux client that the test process started
// just before it died may bring the server up late, with the program in it. Such a process is
// a tmux client or server named after the server, or a shell about to run one, outside the
// watchdog's own session (its own command line names the server too). Last, it removes the
// server's socket, which tmux leaves behind.
constexpr const char* watchdogscript = R"sh(server=$1 pidfile=$2 own=$3
echo $$ > "$own"
session=$(cut -d ' ' -f 6 /proc/$$/stat)
read -r _
present() {
  read -r pid start < "$pidfile" && stat=$(cut -d ' ' -f 3,22 "/proc/$pid/stat") &&
    [ "${stat#* }" = "$start" ] && [ "${stat%% *}" != Z ]
}
serving() {
  for f in $(grep -lzaE -e "^$server\$" -e "-L[ ]$server[ ]" /proc/[0-9]*/cmdline 2>/dev/null); do
    [ "$(cut -d ' ' -f 6 "${f%cmdline}stat" 2>/dev/null)" != "$session" ] && return 0
  done
  return 1
}
end() {
  env -u TMUX tmux -L "$server" kill-server
  waited=0
  while present && [ $waited -lt 20 ]; do sleep 0.1; waited=$((waited + 1)); done
  present && kill -KILL "$pid"
}
end
tries=0
while serving && [ $tries -lt 20 ]; do sleep 0.1; end; tries=$((tries + 1)); done
rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$server"
)sh";

// What a shell command writes on standard output.
std::string output(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    pclose(pipe);
  }
  return text;
}

// The first number of a text, or 0.
pid_t firstnumber(const std::string& text) {
  pid_t n = 0;
  std::istringstream(text) >> n;
  return n;
}

}  // namespace

const std::vector<std::string> started{"dossier [0] (c)", "sample dossier"};

bool hastmux() {
  return std::system("tmux -V >/dev/null 2>&1") == 0;
}

processinfo processof(pid_t pid) {
  std::string stat = readfile("/proc/" + std::to_string(pid) + "/stat");
  size_t name = stat.rfind(')');  // the state and the parent follow the program's name
  processinfo p;
  if (name != std::string::npos) std::istringstream(stat.substr(name + 1)) >> p.state >> p.parent;
  return p;
}

bool running(pid_t pid) {
  char state = processof(pid).state;
  return state != 0 && state != 'Z';
}

tmuxconsole::tmuxconsole(const std::vector<std::string>& args) : tmuxconsole(QEM_PLAYER, args) {}

tmuxconsole::tmuxconsole(const std::string& program, const std::vector<std::string>& args)
    : server("qemplayer-" + std::to_string(getpid()) + "-" + std::to_string(++made)),
      pidfile(tempfile("pid", "")),
      statusfile(tempfile("status", "")),
      sttyfile(tempfile("stty", "")),
      watchdogfile(tempfile("watchdog", "")) {
  std::remove(statusfile.c_str());
  std::remove(watchdogfile.c_str());
  startwatchdog();
  // The pane runs a shell that starts the program, with its pid and start time in the pid
  // file, and then keeps its exit status and the terminal's modes.
  std::ostringstream script;
  script << "sh -c "
         << shellword("echo \"$$ $(cut -d ' ' -f 22 /proc/$$/stat)\" > \"$0\"; exec \"$@\"") << " "
         << shellword(pidfile) << " " << shellword(program);
  for (const std::string& a : args) script << " " << shellword(a);
  std::string fresh = statusfile + ".new";
  script << "\nstatus=$?\nstty -a > " << shellword(sttyfile) << "\necho $status > "
         << shellword(fresh) << "\nmv " << shellword(fresh) << " " << shellword(statusfile) << "\n";
  std::string run = tempfile("run.sh", script.str());
  tmux("new-session -d -s console -x 100 -y 40 " + shellword("sh " + shellword(run)));
}

tmuxconsole::~tmuxconsole() {
  if (lifeline >= 0) close(lifeline);
}

void tmuxconsole::startwatchdog() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "no pipe for the watchdog: " << std::strerror(errno);
    return;
  }
  // Everything the child needs is made before the fork: after it, only calls that are safe
  // in a child of a process with threads.
  const char* argv[] = {"sh",
                        "-c",
                        watchdogscript,
                        "watchdog",
                        server.c_str(),
                        pidfile.c_str(),
                        watchdogfile.c_str(),
                        nullptr};
  pid_t child = fork();
  if (child == 0) {
    // A session of its own and a grandchild of the test process, so that neither a signal to
    // the test's process group nor a kill of its process tree reaches it. Only the far end of
    // the lifeline stays open in it (the near end closes on exec).
    if (setsid() < 0) _exit(1);
    if (pid_t watchdog = fork(); watchdog != 0) _exit(watchdog > 0 ? 0 : 1);
    int quiet = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (quiet < 0 || dup2(ends[0], STDIN_FILENO) < 0 || dup2(quiet, STDOUT_FILENO) < 0 ||
        dup2(quiet, STDERR_FILENO) < 0)
      _exit(1);
    execv("/bin/sh", const_cast<char* const*>(argv));
    _exit(1);
  }
  close(ends[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    ADD_FAILURE() << "the watchdog did not start";
    close(ends[1]);
    return;
  }
  lifeline = ends[1];
}

std::string tmuxconsole::screen() const {
  return output(tmuxcommand("capture-pane -p -t console"));
}

bool tmuxconsole::shows(const std::vector<std::string>& texts) const {
  return waituntil([&] {
    std::string now = screen();
    for (const std::string& t : texts)
      if (now.find(t) == std::string::npos) return false;
    return true;
  });
}

void tmuxconsole::keys(const std::vector<std::string>& names) const {
  for (const std::string& name : names) {
    burst({name});
    std::this_thread::sleep_for(30ms);
  }
}

void tmuxconsole::burst(const std::vector<std::string>& names) const {
  std::string command = "send-keys -t console";
  for (const std::string& name : names) (command += " ") += shellword(name);
  tmux(command);
}

void tmuxconsole::signal(int number) const {
  ::kill(firstnumber(readfile(pidfile)), number);
}

void tmuxconsole::hangup() const {
  tmux("kill-server");
}

int tmuxconsole::exitstatus() const {
  if (!waituntil([&] { return access(statusfile.c_str(), F_OK) == 0; })) return -1;
  return std::stoi(readfile(statusfile));
}

std::string tmuxconsole::modes() const {
  return readfile(sttyfile);
}

consoleprocesses tmuxconsole::processes() const {
  consoleprocesses p;
  if (!waituntil([&] {
        p.server = firstnumber(output(tmuxcommand("display-message -p -t console '#{pid}'")));
        p.program = firstnumber(readfile(pidfile));
        p.watchdog = firstnumber(readfile(watchdogfile));
        return p.server > 0 && p.program > 0 && p.watchdog > 0;
      }))
    return {};
  return p;
}

std::string tmuxconsole::tmuxcommand(const std::string& what) const {
  return "env -u TMUX TERM=xterm tmux -L " + server + " " + what + " 2>/dev/null";
}

void tmuxconsole::tmux(const std::string& what) const {
  if (std::system(tmuxcommand(what).c_str()) != 0) ADD_FAILURE() << "tmux " << what;
}
