#include "player/console/console.h"

#include <curses.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <exception>

#include "player/console/consolescreen.h"
#include "player/console/modehelp.h"
#include "player/observers/recorder.h"
#include "player/observers/svg.h"
#include "player/observers/text.h"
#include "qem/host.h"

namespace {

// Frames held back at most before they are recorded as a command of their own, so that an
// idle console keeps little in memory and its trace is never far behind.
constexpr long long mostheld = 600;
// How many settings the "changed" row remembers.
constexpr size_t changeskept = 32;

volatile std::sig_atomic_t caught = 0;

extern "C" void onsignal(int number) {
  caught = number;
}

// Catches SIGINT, SIGTERM and SIGHUP while it lives, without SA_RESTART, so that a signal
// ends the wait for a key at once; the run then ends and the terminal is restored.
class signalguard {
 public:
  signalguard() {
    struct sigaction on = {};
    on.sa_handler = onsignal;
    sigemptyset(&on.sa_mask);
    for (size_t i = 0; i < count; ++i) sigaction(numbers[i], &on, &before[i]);
  }
  ~signalguard() {
    for (size_t i = 0; i < count; ++i) sigaction(numbers[i], &before[i], nullptr);
  }
  signalguard(const signalguard&) = delete;
  signalguard& operator=(const signalguard&) = delete;

 private:
  static constexpr size_t count = 3;
  static constexpr int numbers[count] = {SIGINT, SIGTERM, SIGHUP};
  struct sigaction before[count];
};

// The terminal in the console's modes while it lives: raw keys (so that Ctrl+C is a key),
// no echo, the keypad's keys decoded, no cursor, a short Esc delay.
class terminal {
 public:
  terminal() : screen(newterm(nullptr, stdout, stdin)) {
    if (!screen) return;
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    curs_set(0);
    set_escdelay(25);
    startcolours();
  }
  ~terminal() {
    if (!screen) return;
    endwin();
    delscreen(screen);
  }
  terminal(const terminal&) = delete;
  terminal& operator=(const terminal&) = delete;
  bool open() const { return screen != nullptr; }

 private:
  SCREEN* screen;
};

}  // namespace

const bool console::built = true;

int console::caughtsignal() const {
  return caught;
}

void console::take(const record& r) {
  std::string value;
  if (r.op == recordop::ds) {
    value = std::to_string(r.value);
  } else if (r.op == recordop::cm) {
    value = r.text ? printable(r.text) : "null";
  } else {
    return;
  }
  std::string name = r.name ? printable(r.name) : "";
  auto same =
      std::find_if(changed.begin(), changed.end(), [&](const auto& c) { return c.first == name; });
  if (same != changed.end()) changed.erase(same);
  changed.emplace_front(name, value);
  if (changed.size() > changeskept) changed.pop_back();
}

void console::event(const eventreport& e) {
  lastevent =
      "event " + printable(e.kind) + " " + printable(e.value) + " -> " + std::to_string(e.result);
}

bool console::run(session& s, int firstline, std::string& error) {
  caught = 0;
  nextline = firstline;
  signalguard signals;
  try {
    terminal term;
    if (!term.open()) {
      const char* name = std::getenv("TERM");
      error = std::string("cannot open the terminal (TERM=") + (name ? name : "") + ")";
      return false;
    }
    loop(s);
  } catch (const std::exception& e) {
    error = std::string("the console stopped: ") + e.what();
    return false;
  }
  return true;
}

void console::loop(session& s) {
  using wallclock = std::chrono::steady_clock;
  const auto pace = std::chrono::duration_cast<wallclock::duration>(
      std::chrono::duration<double>(std::max(setup.step, 0.001)));
  auto due = wallclock::now() + pace;
  draw(s);
  while (!quitting && !caught) {
    auto now = wallclock::now();
    if (now >= due) {
      runframe(s);
      due += pace;
      // Behind by more than a few frames (a slow terminal): go on from now rather than
      // catch up in a burst. The host clock does not notice; it counts frames.
      if (now - due > 4 * pace) due = now + pace;
      draw(s);
    }
    auto left = std::chrono::ceil<std::chrono::milliseconds>(due - wallclock::now()).count();
    timeout(static_cast<int>(std::clamp<long long>(left, 0, 100)));
    int code = getch();
    if (code == ERR) continue;
    press(s, code);
    draw(s);
  }
  releaseframes();
}

void console::runframe(session& s) {
  held.hold();
  s.frames(1);
  if (++pending >= mostheld) releaseframes();
}

void console::releaseframes() {
  if (pending == 0) return;
  command c;
  std::string expected;
  readcommand("frame " + std::to_string(pending), c, expected);
  held.release(c, nextline++);
  pending = 0;
}

void console::perform(session& s, const std::string& line) {
  releaseframes();
  command c;
  std::string problem;
  if (readcommand(line, c, problem) != lineread::command) {
    note = "cannot read the command " + line + ": expected " + problem;
  } else if (!s.perform(c, nextline++, problem)) {
    note = problem;
  }
}

void console::press(session& s, int code) {
  const char* name = keyname(code);
  keyaction a = keys.take(code, name ? name : "");
  note.clear();
  switch (a.what) {
    case keyaction::type::none:
      note = a.note;
      break;
    case keyaction::type::quit:
      quitting = true;
      break;
    case keyaction::type::snapshot:
      snapshot();
      break;
    case keyaction::type::holdcontrol:
      note = keys.controlheld() ? "Ctrl is held for the next key" : "Ctrl let go";
      break;
    case keyaction::type::event: {
      bool wrap = a.control && !dxscene::_ctrl(-1);
      if (wrap) perform(s, "ctrl on");
      perform(s, eventline(a.kind, a.value));
      if (wrap) perform(s, "ctrl off");
      break;
    }
  }
}

void console::snapshot() {
  std::string file = "qem-frame-" + std::to_string(shown.last().frame) + ".svg";
  note = writesvgfile(file, shown.last()) ? "snapshot written to " + file
                                          : "cannot write the snapshot " + file;
}

void console::draw(session& s) {
  screencontent content;
  content.view = &shown.last();
  dxscene* main = dxscene::_main(nullptr);
  std::optional<char> now;
  for (const drawnline& line : shown.last().lines)
    if (auto m = statusmode(line.text)) now = m;
  if (now) mode = now;
  content.title = "qem-player   " + std::string(main ? main->label() : "no main scene") +
                  "   frame " + std::to_string(s.framecount()) + "   clock " +
                  seconds(host::clock());
  if (!setup.record.empty()) content.title += "   recording to " + setup.record;
  if (keys.controlheld()) content.title += "   Ctrl held for the next key";
  if (mode && main) {
    content.help = modehelp(*mode, *main);
    if (!now) content.help.front() += " (as last shown; the status line is hidden)";
  } else {
    content.help = {"the scene shows no command mode"};
  }
  content.keyline = dxscene::_key(nullptr);
  content.lastevent = lastevent;
  for (const auto& [name, value] : changed) content.changed.push_back(name + "=" + value);
  content.keys = keyhelp();
  content.note = note;
  drawscreen(content);
}
