// The window on Windows: a window of its own, presented to from the host's device, and a
// message loop that runs the frames in real time between the keys.
#include "player/window/window.h"

#include <algorithm>
#include <deque>

#include "draw/projection.h"
#include "player/platform/signals.h"
#include "platform/winapi.h"
#include "player/front/live.h"
#include "player/window/windows/windowkeys.h"
#include "qem/host.h"

const bool windowbuilt = true;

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

}  // namespace

bool runwindow(session& s, const windowfront& front, int firstline, std::string& error) {
  windowstate state;
  state.drawn = front.drawn != nullptr;
  openwindow open(state);
  if (!open.get()) {
    error = "cannot open the window (no display?)";
    return false;
  }
  keyboard keys("the window");
  liverun live(s, front.held, front.step, firstline);
  std::string note;
  auto show = [&] {
    if (front.drawn && front.drawn->drawnow())
      host::drawingdevice()->Present(nullptr, nullptr, open.get(), nullptr);
    std::string title = livetitle(s, front.record, front.recordout, keys.controlheld());
    if (!note.empty()) title += "   (" + note + ")";
    SetWindowTextA(open.get(), title.c_str());
  };
  show();
  bool quitting = false;
  while (!quitting && !state.closed && !stopsignal()) {
    if (live.tick()) show();
    takemessages(static_cast<DWORD>(std::min<long long>(live.wait().count(), 100)));
    while (!state.presses.empty() && !quitting) {
      auto [press, label] = state.presses.front();
      state.presses.pop_front();
      auto snapshot = [&] {
        const std::string name = "qem-frame-" + std::to_string(s.framecount());
        std::string problem;
        return front.pictures.write(name, problem) ? "picture " + name + " written" : problem;
      };
      quitting = live.act(keys.take(press, label), keys.controlheld(), snapshot, note);
      show();
    }
  }
  live.releaseframes();
  return true;
}
