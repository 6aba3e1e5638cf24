// For the Windows tests that start a program themselves: UTF-8 text made wide, a file the
// program inherits as a standard handle, and the program started with the handles given, as
// runprogram starts it (support/process.h).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

std::wstring wide(const std::string& text);

// The file at path as a handle a child inherits: opened to read, or written afresh.
HANDLE inherited(const std::string& path, bool write);

// Starts program with args (each quoted as the C runtime's parser reads it back) and the
// standard handles in, out and err, with the creation flags given; false when it cannot.
bool startprogram(const std::string& program, const std::vector<std::string>& args, HANDLE in,
                  HANDLE out, HANDLE err, DWORD flags, PROCESS_INFORMATION& child);
