// File names as the player holds them, UTF-8 text, and as the system's file calls take them:
// on Windows wide (UTF-16) text, so that every name reaches the file system as it was given
// whatever the code page is; on Linux its bytes.
#pragma once

#include <filesystem>
#include <string>

// The path of the file called name.
std::filesystem::path pathof(const std::string& name);
// The name of path, as UTF-8 text (its bytes on Linux).
std::string nameof(const std::filesystem::path& path);
