// The window: the player as the operator's host on Windows. A window of 1024 by 768 shows
// each frame as the host draws it through the Direct3D device, in real time, one per step of
// wall time, and sends every key at once to the main scene as the console does: the same
// keys (player/front/keyboard.h), the same live run and record (player/front/live.h). F2 writes
// the frame shown as a picture; F10, Esc then q, or closing the window ends it. Without a
// device the window stays blank but for a note, and the keys still go to the scene.
#include "draw/projection.h"
#include "player/front/front.h"
#include "player/front/live.h"
#include "player/window/windows/windowing.h"

namespace {

class window : public front {
 public:
  const char* name() const override { return "window"; }
  // Opens the window and runs until the operator quits or a stop signal comes
  // (player/platform/signals.h). False, with error, when the window cannot be opened.
  bool run(const frontsetup& s, std::string& error) override;
  bool live() const override { return true; }
  telling account() const override { return telling::heldback; }

 protected:
  bool fits(const playeroptions&, std::string&) const override { return true; }
};

// F9: the labels over the drawn frame, on or off; drawn again at once.
std::string togglelabels(const frontsetup& s) {
  if (!s.drawn) return "no Direct3D device: no frame is drawn";
  drawing& d = s.drawn->device();
  d.showlabels(!d.labelled());
  s.drawn->redraw();
  return d.labelled() ? "labels on" : "labels off";
}

}  // namespace

std::unique_ptr<front> makewindow() {
  return std::make_unique<window>();
}

bool window::run(const frontsetup& s, std::string& error) {
  windowstate state;
  if (!s.drawn) state.note = nodevicenote;
  openwindow open(state, "qem-player-window", {framewidth, frameheight});
  if (!open.get()) {
    error = "cannot open the window (no display?)";
    return false;
  }
  keyboard keys("the window");
  liverun live(s.run, s.held, s.step, s.firstline);
  std::string note;
  auto show = [&] {
    if (s.drawn && s.drawn->drawnow()) s.drawn->device().present(picture::frame, open.get());
    std::string title = livetitle(s.run, s.record, s.recordout, keys.controlheld());
    if (!note.empty()) title += "   (" + note + ")";
    SetWindowTextA(open.get(), title.c_str());
  };
  const liverun::frontkeys own{
      [&] { return writeframepicture(s.pictures, s.shown); }, [&] { return togglelabels(s); },
      [] { return std::string("the elapsed time is the presenter's (--presenter)"); }};
  runwindows(state, live, keys, own, note, show);
  return true;
}
