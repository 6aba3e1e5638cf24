// The presenter: the player as the operator's host before an audience, on Windows. Two windows:
// the program, the audience's frame and nothing else (a window of 1024 by 768, or with
// --fullscreen N a borderless window over the whole of monitor N, the frame at 4:3 with bars
// beside it), and the presenter's view (player/front/presenterview.h): the frame scaled down,
// with the scenes' labels over it when asked (--labels, F9), the status line, the mode and its
// keys, the key line, the settings changed lately, the elapsed time (F11 counts it from 0 again)
// and the clock, the rate and the frames dropped, the record. It runs live as the window does
// (the same keys, live run and record); keys typed into either window go to the main scene,
// those held with Alt alone are the system's, and closing either window ends it, as F10 does.
// --frames N ends it after N frames, so that it can run unattended.
//
// A script's snapshot NAME writes NAME-presenter.png beside NAME.png, with the host clock's
// times, so that the same script gives the same pictures; F2 writes qem-frame-N.png and
// qem-presenter-N.png with the wall clock's.
#include <chrono>
#include <vector>

#include "draw/projection.h"
#include "player/front/front.h"
#include "player/front/live.h"
#include "player/front/presentersource.h"
#include "player/window/windows/windowing.h"

namespace {

using wallclock = std::chrono::steady_clock;

class presenter : public front {
 public:
  const char* name() const override { return "presenter"; }
  // Opens the two windows and runs until the operator quits, a window is closed, --frames
  // frames have run or a stop signal comes. False, with error, when a window cannot be opened.
  bool run(const frontsetup& s, std::string& error) override;
  bool live() const override { return true; }
  bool endsafterframes() const override { return true; }
  bool labelsoverframe() const override { return false; }
  telling account() const override { return telling::heldback; }
  void take(const record& r) override { source.take(r); }
  void event(const eventreport& e) override { source.event(e); }
  bool snapshot(const frontsetup& s, const std::string& name, std::string& error) override;

 protected:
  bool fits(const playeroptions& o, std::string& error) const override;

 private:
  // Writes the frame as framename and the presenter's view of info as viewname, the labels over
  // its frame when labelled; the paths written. False, with error, when one cannot be written or
  // either would be one of the run's other files, which then writes neither (where no frame is
  // drawn the view is left out, and that is no failure).
  bool pictures(const frontsetup& s, const std::string& framename, const std::string& viewname,
                const presenterinfo& info, bool labelled, std::vector<std::string>& written,
                std::string& error);
  presenterinfo info(const frontsetup& s, const presentertimes& t, const std::string& note) const {
    return source.info(s.shown.last(), t, recordstate(s.record, s.recordout), note);
  }
  presentersource source;
};

bool presenter::fits(const playeroptions& o, std::string& error) const {
  const int count = monitors();
  if (o.fullscreen <= count) return true;
  error = "--fullscreen " + std::to_string(o.fullscreen) + ": this display has " +
          std::to_string(count) + (count == 1 ? " monitor" : " monitors");
  return false;
}

bool presenter::pictures(const frontsetup& s, const std::string& framename,
                         const std::string& viewname, const presenterinfo& info, bool labelled,
                         std::vector<std::string>& written, std::string& error) {
  if (!s.pictures.free(framename, true, error) || !s.pictures.free(viewname, false, error))
    return false;
  const auto frame = s.pictures.write(framename, error);
  if (!frame) return false;
  written.push_back(*frame);
  const auto view = s.pictures.writeview(
      viewname,
      [&](drawing& d) { return d.drawpresenter(presenterlayout(info), s.shown.last(), labelled); },
      error);
  if (view) written.push_back(*view);
  return view || error.empty();
}

bool presenter::snapshot(const frontsetup& s, const std::string& name, std::string& error) {
  std::vector<std::string> written;
  const presenterinfo scripted = info(s, scriptedtimes(session::clock(), s.step), "");
  return pictures(s, name, name + "-presenter", scripted, s.labels, written, error);
}

// Where the program's window stands: the whole of the monitor with --fullscreen, else a window
// of the frame's size.
bool programplace(const frontsetup& s, windowplace& place, std::string& error) {
  place = {framewidth, frameheight};
  if (s.fullscreen == 0) return true;
  RECT area;
  if (!monitorarea(s.fullscreen, area)) {
    error = "there is no monitor " + std::to_string(s.fullscreen);
    return false;
  }
  place = {area.right - area.left, area.bottom - area.top, true, area.left, area.top};
  return true;
}

}  // namespace

std::unique_ptr<front> makepresenter() {
  return std::make_unique<presenter>();
}

bool presenter::run(const frontsetup& s, std::string& error) {
  windowstate state;
  if (!s.drawn) state.note = nodevicenote;
  windowplace place;
  if (!programplace(s, place, error)) return false;
  openwindow program(state, "qem-player-program", place);
  openwindow view(state, "qem-player-presenter", {framewidth, frameheight});
  if (!program.get() || !view.get()) {
    error = "cannot open the presenter's windows (no display?)";
    return false;
  }
  SetWindowTextA(program.get(), "qem-player program");
  keyboard keys("the presenter");
  liverun live(s.run, s.held, s.step, s.firstline);
  bool labelled = s.labels;
  // Said as long as the last key left nothing else to say: that F2 cannot write its pictures.
  std::string folder;
  s.pictures.writable(folder);
  std::string note;
  wallclock::time_point started = wallclock::now();
  auto times = [&] {
    presentertimes t;
    t.elapsed = std::chrono::duration<double>(wallclock::now() - started).count();
    t.timeofday = walltimeofday();
    t.rate = live.framerate();
    t.dropped = live.droppedframes();
    return t;
  };
  auto told = [&] { return note.empty() ? folder : note; };
  auto show = [&] {
    if (s.drawn && s.drawn->drawnow()) {
      drawing& d = s.drawn->device();
      d.present(picture::frame, program.get());
      if (d.drawpresenter(presenterlayout(info(s, times(), told())), s.shown.last(), labelled))
        d.present(picture::presenter, view.get());
    }
    std::string title = livetitle(s.run, s.record, s.recordout, keys.controlheld());
    if (!told().empty()) title += "   (" + told() + ")";
    SetWindowTextA(view.get(), title.c_str());
  };
  const liverun::frontkeys own{
      [&] {
        const std::string n = std::to_string(s.shown.last().frame);
        std::vector<std::string> written;
        std::string problem;
        if (!pictures(s, "qem-frame-" + n, "qem-presenter-" + n, info(s, times(), told()), labelled,
                      written, problem))
          return problem;
        return writtennote(written);
      },
      [&] {
        labelled = !labelled;
        return std::string(labelled ? "labels on" : "labels off") + " (the presenter's view only)";
      },
      [&] {
        started = wallclock::now();
        return std::string("elapsed time from 0");
      }};
  runwindows(state, live, keys, own, note, show, s.frames);
  return true;
}
