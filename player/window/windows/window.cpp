// The window: the player as the operator's host on Windows. A window of 1024 by 768 shows
// each frame as the host draws it through the Direct3D device, in real time, one per step of
// wall time, and sends every key at once to the main scene as the console does: the same
// keys (player/front/keyboard.h), the same live run and record (player/front/live.h). F2 writes
// the frame shown as a picture; F10, Esc then q, or closing the window ends it. Without a
// device the window stays blank but for a note, and the keys still go to the scene.
#include <algorithm>
#include <deque>

#include "draw/projection.h"
#include "platform/winapi.h"
#include "player/front/front.h"
#include "player/front/live.h"
#include "player/run/stops.h"
#include "player/window/windows/windowkeys.h"

namespace {

constexpr const char* windowclass = "qem-player-window";
constexpr const char* nodevice =
    "No Direct3D device: the frames are not drawn. The keys still go to the scene.";

// What the window's messages leave for the loop.
struct windowstate {
  std::deque<std::pair<keypress, std::string>> presses;  // with the key's name
  bool closed = false;
  bool drawn = true;  // whether frames are drawn (else the window shows a note)
};

bool down(int key) {
  return (GetKeyState(key) & 0x8000) != 0;
}

LRESULT CALLBACK windowprocedure(HWND handle, UINT message, WPARAM w, LPARAM l) {
  auto* state = reinterpret_cast<windowstate*>(GetWindowLongPtrA(handle, GWLP_USERDATA));
  if (!state) return DefWindowProcA(handle, message, w, l);
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (auto k = keydown(w, down(VK_CONTROL), down(VK_MENU)))
        state->presses.emplace_back(*k, keylabel(w));
      // F10 would open the window's menu: it is a key of the window.
      if (message == WM_SYSKEYDOWN && w != VK_F10) break;
      return 0;
    case WM_CHAR:
      if (auto k = typed(w)) state->presses.emplace_back(*k, "");
      return 0;
    case WM_CLOSE:
      state->closed = true;
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(handle, &paint);
      if (!state->drawn) {
        RECT all;
        GetClientRect(handle, &all);
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(255, 255, 255));
        DrawTextA(dc, nodevice, -1, &all, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      }
      EndPaint(handle, &paint);
      return 0;
    }
    default:
      break;
  }
  return DefWindowProcA(handle, message, w, l);
}

// The window, open while it lives.
class openwindow {
 public:
  explicit openwindow(windowstate& state) {
    WNDCLASSA kind = {};
    kind.lpfnWndProc = windowprocedure;
    kind.hInstance = GetModuleHandleA(nullptr);
    kind.hCursor = LoadCursor(nullptr, IDC_ARROW);
    kind.lpszClassName = windowclass;
    RegisterClassA(&kind);
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame = {0, 0, framewidth, frameheight};
    AdjustWindowRect(&frame, style, FALSE);
    handle = CreateWindowA(windowclass, "qem-player", style, CW_USEDEFAULT, CW_USEDEFAULT,
                           frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                           kind.hInstance, nullptr);
    if (!handle) return;
    SetWindowLongPtrA(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state));
    ShowWindow(handle, SW_SHOWNORMAL);
    SetForegroundWindow(handle);
    UpdateWindow(handle);
  }
  ~openwindow() {
    if (handle) DestroyWindow(handle);
  }
  openwindow(const openwindow&) = delete;
  openwindow& operator=(const openwindow&) = delete;
  HWND get() const { return handle; }

 private:
  HWND handle = nullptr;
};

// Hands every waiting message to the window; waits at most wait milliseconds for one first.
void takemessages(DWORD wait) {
  MsgWaitForMultipleObjects(0, nullptr, FALSE, wait, QS_ALLINPUT);
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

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
  state.drawn = s.drawn != nullptr;
  openwindow open(state);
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
  show();
  bool quitting = false;
  while (!quitting && !state.closed && !stopping()) {
    if (live.tick()) show();
    takemessages(static_cast<DWORD>(std::min<long long>(live.wait().count(), 100)));
    while (!state.presses.empty() && !quitting) {
      auto [press, label] = state.presses.front();
      state.presses.pop_front();
      const liverun::frontkeys own{[&] { return writeframepicture(s.pictures, s.shown); },
                                   [&] { return togglelabels(s); }};
      quitting = live.act(keys.take(press, label), keys.controlheld(), own, note);
      show();
    }
  }
  live.releaseframes();
  return true;
}
