// Driving the player's windows under wine and Xvfb: a window found by its class among those of
// the player's process, waiting until something holds, a fresh folder for a run's files.
#pragma once

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

// The window of class kind that the process opened, or null.
HWND windowof(DWORD process, const std::string& kind);

// Whether done() holds within patience, asked every 50 ms.
template <class test>
bool within(std::chrono::milliseconds patience, test done) {
  for (auto end = std::chrono::steady_clock::now() + patience;
       std::chrono::steady_clock::now() < end;
       std::this_thread::sleep_for(std::chrono::milliseconds(50)))
    if (done()) return true;
  return done();
}

// An empty folder of this process's own for a run's files, called name.
std::filesystem::path freshfolder(const std::string& name);
