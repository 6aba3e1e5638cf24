#include "player/console/console.h"

#include <curses.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <exception>

#include "player/console/consoleoptions.h"
#include "player/console/consolescreen.h"
#include "player/front/modehelp.h"
#include "player/observers/text.h"
#include "player/platform/streams.h"
#include "player/run/stops.h"

namespace {

// Whether the terminal has gone: the other end of a pseudo-terminal closed, or the line hung
// up. A hang-up usually comes as SIGHUP too, but not when that is ignored (nohup) or caught by
// a tracer; then every read fails at once, and without this test the loop would spin.
bool terminalgone() {
  pollfd in = {STDIN_FILENO, POLLIN, 0};
  return poll(&in, 1, 0) == 1 && (in.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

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

std::unique_ptr<front> makeconsole() {
  return std::make_unique<console>();
}

int console::endsignal() const {
  return hungup ? SIGHUP : 0;
}

bool console::fits(const playeroptions& o, std::string& error) const {
  if (!consoleoptions(o, error)) return false;
  if (!isterminal(standardstream::input) || !isterminal(standardstream::output))
    error = std::string("the console needs a terminal on standard input and standard output") +
            (o.script ? "; leave out --console to play the SCRIPT"
                      : "; give a SCRIPT (a file, or - for standard input)");
  return error.empty();
}

void console::take(const record& r) {
  changed.take(r);
}

void console::event(const eventreport& e) {
  lastplain = plainkey(e.kind, e.value);
  lastevent =
      "event " + printable(e.kind) + " " + printable(e.value) + " -> " + std::to_string(e.result);
}

bool console::run(const frontsetup& s, std::string& error) {
  try {
    terminal term;
    if (!term.open()) {
      const char* name = std::getenv("TERM");
      error = std::string("cannot open the terminal (TERM=") + (name ? name : "") + ")";
      return false;
    }
    liverun live(s.run, s.held, s.step, s.firstline);
    loop(s, live);
  } catch (const std::exception& e) {
    error = std::string("the console stopped: ") + e.what();
    return false;
  }
  return true;
}

void console::loop(const frontsetup& s, liverun& live) {
  draw(s);
  while (!quitting && !stopping()) {
    if (live.tick()) draw(s);
    timeout(static_cast<int>(std::min<long long>(live.wait().count(), 100)));
    int code = getch();
    if (code == ERR) {
      hungup = terminalgone();
      quitting = hungup;
      continue;
    }
    press(s, live, code);
    draw(s);
  }
  live.releaseframes();
}

void console::press(const frontsetup& s, liverun& live, int code) {
  const char* name = keyname(code);
  keyaction a = keys.take(code, name ? name : "");
  const liverun::frontkeys own{
      [&] { return writeframepicture(s.pictures, s.shown); },
      [] {
        return std::string("the console's pictures are SVG sketches, which always have labels");
      },
      [] { return std::string("the elapsed time is the presenter's (--presenter, Windows)"); }};
  quitting = live.act(a, keys.controlheld(), own, note);
}

void console::draw(const frontsetup& s) {
  screencontent content;
  content.view = &s.shown.last();
  // A record that cannot be written (--record /dev/full) is told at once, in the title and in
  // the note line when it has nothing else to say.
  content.title = livetitle(s.run, s.record, s.recordout, keys.controlheld());
  const bool recordfails = s.recordout && !s.recordout->good();
  content.help = scenehelp(lastplain);
  content.keyline = session::keyline();
  content.lastevent = lastevent;
  content.changed = changed.items();
  content.keys = keyhelp();
  content.note = note;
  if (recordfails && note.empty())
    content.note = "cannot write the record " + s.record + "; the session is not recorded";
  drawscreen(content);
}
