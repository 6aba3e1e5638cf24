// The window's keyboard: Windows's key messages read into the fronts' key presses
// (player/front/keyboard.h). A key that has a name (Space, Backspace, Return, Tab, Esc, the
// arrows, F1 to F12) and a letter or digit pressed with Control come as WM_KEYDOWN (F10 as
// WM_SYSKEYDOWN); a typed character comes as WM_CHAR, in the ANSI code page, whose bytes from
// 0xA0 are Latin-1's. Control codes in WM_CHAR are the keys already read from WM_KEYDOWN.
#pragma once

#include <optional>
#include <string>

#include "platform/winapi.h"
#include "player/front/keyboard.h"

// The press of a WM_KEYDOWN or WM_SYSKEYDOWN of virtual key code key; control and alt: whether
// those keys are held. None for a key that WM_CHAR brings, one held with Alt alone (the
// system's: Alt+F4 closes the window, Alt+Space opens its menu), or one that means nothing here.
std::optional<keypress> keydown(WPARAM key, bool control, bool alt);
// The press of a WM_CHAR of code; none for a control code.
std::optional<keypress> typed(WPARAM code);
// The name of a virtual key for a note ("F8").
std::string keylabel(WPARAM key);
