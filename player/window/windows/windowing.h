// What the player's windows share on Windows (the window front, the presenter's two windows):
// a window whose key messages become key presses (windowkeys.h) in a queue that the live loop
// takes them from, closing that is noted rather than done, the frame shown in it at 4:3 with
// black bars around it where its inside is of another shape, a note in place of the frame where
// none is drawn, and the live loop that hands the messages on while it waits for its next frame.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "platform/winapi.h"
#include "player/front/keyboard.h"
#include "player/front/live.h"

// What a window shows without a Direct3D device.
constexpr const char* nodevicenote =
    "No Direct3D device: the frames are not drawn. The keys still go to the scene.";

// What the messages of one or more windows leave for the live loop.
struct windowstate {
  std::deque<std::pair<keypress, std::string>> presses;  // with the key's name
  bool closed = false;                                   // a window was asked to close
  const char* note = nullptr;  // shown in place of the frame when none is drawn (no device)
};

// Where a window stands: its inside of width by height at (x, y) on the screen (the whole of a
// monitor, borderless), or with a caption where the system puts it.
struct windowplace {
  int width = 0, height = 0;
  bool borderless = false;
  int x = 0, y = 0;  // the borderless window's top left corner
};

// A window of class kind (its own name, which tests find it by), open while it lives; its
// messages go to state.
class openwindow {
 public:
  openwindow(windowstate& state, const char* kind, const windowplace& place);
  ~openwindow();
  openwindow(const openwindow&) = delete;
  openwindow& operator=(const openwindow&) = delete;
  HWND get() const { return handle; }

 private:
  HWND handle = nullptr;
};

// Runs a front's windows live until a key quits, a window is asked to close, a stop signal comes
// or, when frames is not 0, frames frames have run: each frame when it is due, then the messages
// that came meanwhile, then each key they brought, acted on (own: the front's own keys, note:
// what the key left to say) and shown. The frames run since the last key are recorded at the end.
void runwindows(windowstate& state, liverun& live, keyboard& keys, const liverun::frontkeys& own,
                std::string& note, const std::function<void()>& show, long long frames = 0);

// The area of monitor number (1 the primary, then the others in the system's order) on the
// virtual screen; false when there is no such monitor. monitors() counts them.
bool monitorarea(int number, RECT& area);
int monitors();
