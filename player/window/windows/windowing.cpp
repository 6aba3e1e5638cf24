/*
 * Turns Windows messages into queued key presses and a close flag, and steps the live run between
 * them. The window procedure reaches its windowstate through an address that the constructor
 * stores in the window, so the state must outlive the window. The procedure only queues presses;
 * runwindows acts on them once the waiting messages have been dispatched, on the thread that
 * dispatches them.
 */
#include "player/window/windows/windowing.h"

#include <algorithm>
#include <vector>

#include "player/drawing/windows/rectangles.h"
#include "player/front/presenterview.h"
#include "player/run/stops.h"
#include "player/window/windows/windowkeys.h"

namespace {

bool down(int key) {
  // The high bit says the key is held. GetKeyState answers as of the message being handled, so a
  // Control released since then still counts for its key.
  return (GetKeyState(key) & 0x8000) != 0;
}

// Whether Alt is held with a key: a WM_SYSKEYDOWN says so itself (bit 29, its context code),
// also when it was posted; for a WM_KEYDOWN, held with Control, it is AltGr.
bool altheld(UINT message, LPARAM l) {
  return message == WM_SYSKEYDOWN ? (l & (LPARAM(1) << 29)) != 0 : down(VK_MENU);
}

// Black where the frame does not stand, or all black with the note.
void paint(HWND handle, const windowstate& state) {
  PAINTSTRUCT painting;
  // BeginPaint marks the window as painted. Without it Windows would send WM_PAINT again and
  // again, so both branches run between it and EndPaint.
  HDC dc = BeginPaint(handle, &painting);
  RECT all;
  GetClientRect(handle, &all);
  auto* black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  if (state.note) {
    FillRect(dc, &all, black);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    DrawTextA(dc, state.note, -1, &all, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  } else {
    const RECT box = rectof(programbox(all.right, all.bottom));
    // The bars leave the box itself untouched, so a repaint does not blacken the frame. With a box
    // from 240 to 1680 across an inside of 1920 by 1080, the side bars are 240 wide, and the top
    // and bottom ones have no height and are skipped.
    const RECT bars[] = {
        {0, 0, box.left, all.bottom},
        {box.right, 0, all.right, all.bottom},
        {0, 0, all.right, box.top},
        {0, box.bottom, all.right, all.bottom},
    };
    for (const RECT& bar : bars)
      if (bar.right > bar.left && bar.bottom > bar.top) FillRect(dc, &bar, black);
  }
  EndPaint(handle, &painting);
}

LRESULT CALLBACK windowprocedure(HWND handle, UINT message, WPARAM w, LPARAM l) {
  auto* state = reinterpret_cast<windowstate*>(GetWindowLongPtrA(handle, GWLP_USERDATA));
  // CreateWindowA sends messages before the constructor has stored the state. They need the
  // default handling: creation ends if WM_NCCREATE is not answered with TRUE.
  if (!state) return DefWindowProcA(handle, message, w, l);
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (auto k = keydown(w, down(VK_CONTROL), altheld(message, l)))
        state->presses.emplace_back(*k, keylabel(w));
      // F10 would open the window's menu: it is a key of the window. Alt's keys are the
      // system's (Alt+F4 closes the window).
      if (message == WM_SYSKEYDOWN && w != VK_F10) break;
      return 0;
    case WM_CHAR:
      if (auto k = typed(w)) state->presses.emplace_back(*k, "");
      return 0;
    case WM_CLOSE:
      // DefWindowProcA would destroy the window here. Returning 0 keeps the handle valid until
      // openwindow's destructor.
      state->closed = true;
      return 0;
    case WM_PAINT:
      paint(handle, *state);
      return 0;
    default:
      break;
  }
  return DefWindowProcA(handle, message, w, l);
}

BOOL CALLBACK listmonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  // A monitor that cannot be read is left out; FALSE would end the listing for the others too.
  if (!GetMonitorInfoA(monitor, &info)) return TRUE;
  auto& areas = *reinterpret_cast<std::vector<RECT>*>(list);
  if (info.dwFlags & MONITORINFOF_PRIMARY)
    areas.insert(areas.begin(), info.rcMonitor);
  else
    areas.push_back(info.rcMonitor);
  return TRUE;
}

// Hands every waiting message to its window; waits at most wait milliseconds for one first.
void takemessages(DWORD wait) {
  MsgWaitForMultipleObjects(0, nullptr, FALSE, wait, QS_ALLINPUT);
  MSG message;
  // The queue is emptied because a message seen but left there would not end the next wait.
  // TranslateMessage posts the WM_CHAR of a key, which this same loop then picks up.
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

// The monitors' areas, the primary first.
std::vector<RECT> monitorareas() {
  std::vector<RECT> areas;
  EnumDisplayMonitors(nullptr, nullptr, listmonitor, reinterpret_cast<LPARAM>(&areas));
  return areas;
}

}  // namespace

openwindow::openwindow(windowstate& state, const char* kind, const windowplace& place) {
  WNDCLASSA windowclass = {};
  windowclass.lpfnWndProc = windowprocedure;
  windowclass.hInstance = GetModuleHandleA(nullptr);
  windowclass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowclass.lpszClassName = kind;
  // Registering a kind a second time fails and leaves the first registration in force, so several
  // windows can share one kind.
  RegisterClassA(&windowclass);
  const DWORD style =
      place.borderless ? WS_POPUP : WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT frame = {0, 0, place.width, place.height};
  // Grows the rectangle around the wanted inside, so left and top can turn negative: from -8 to
  // 1032 makes a window 1040 wide for an inside of 1024.
  AdjustWindowRect(&frame, style, FALSE);
  const int x = place.borderless ? place.x : CW_USEDEFAULT;
  const int y = place.borderless ? place.y : CW_USEDEFAULT;
  handle =
      CreateWindowA(kind, "qem-player", style, x, y, frame.right - frame.left,
                    frame.bottom - frame.top, nullptr, nullptr, windowclass.hInstance, nullptr);
  if (!handle) return;
  // Stored before the window is shown, because UpdateWindow calls the procedure for the first
  // WM_PAINT at once.
  SetWindowLongPtrA(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state));
  ShowWindow(handle, SW_SHOWNORMAL);
  SetForegroundWindow(handle);
  UpdateWindow(handle);
}

openwindow::~openwindow() {
  if (handle) DestroyWindow(handle);
}

void runwindows(windowstate& state, liverun& live, keyboard& keys, const liverun::frontkeys& own,
                std::string& note, const std::function<void()>& show, long long frames) {
  show();
  long long ran = 0;
  bool quitting = false;
  while (!quitting && !state.closed && !stopping() && (frames == 0 || ran < frames)) {
    if (live.tick()) {
      ++ran;
      show();
    }
    // The cap lets the loop look at stopping() at least every 100 ms while it waits: with 400 ms
    // left, it wakes after 100.
    takemessages(static_cast<DWORD>(std::min<long long>(live.wait().count(), 100)));
    while (!state.presses.empty() && !quitting) {
      auto [press, label] = state.presses.front();
      state.presses.pop_front();
      quitting = live.act(keys.take(press, label), keys.controlheld(), own, note);
      show();
    }
  }
  live.releaseframes();
}

bool monitorarea(int number, RECT& area) {
  const std::vector<RECT> areas = monitorareas();
  // Zero needs the first test: it would pass the second and index before the first area. On false,
  // area is left as it was.
  if (number < 1 || static_cast<size_t>(number) > areas.size()) return false;
  area = areas[static_cast<size_t>(number) - 1];
  return true;
}

int monitors() {
  return static_cast<int>(monitorareas().size());
}
