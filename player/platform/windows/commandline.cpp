/*
 * Splits the process's wide command line into UTF-8 words, since argv's narrow text can lose
 * letters outside the code page; argv serves only if splitting fails.
 */
#include "player/platform/commandline.h"

#include "platform/winapi.h"

// After windows.h (platform/winapi.h), which it needs.
#include <shellapi.h>

#include "player/platform/windows/widetext.h"

std::vector<std::string> commandlinewords(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!wide) return std::vector<std::string>(argv, argv + argc);
  std::vector<std::string> words;
  for (int i = 0; i < count; ++i) words.push_back(utf8text(wide[i]));
  LocalFree(wide);
  return words;
}
