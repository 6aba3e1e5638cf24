/*
 * Looks up the system's text for a code, converts it to UTF-8 and trims its end.
 */
#include "player/platform/windows/systemerror.h"

#include <iterator>

#include "platform/winapi.h"
#include "player/platform/windows/widetext.h"

std::string systemerror(unsigned long code) {
  wchar_t text[512] = {};
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                code, 0, text, static_cast<DWORD>(std::size(text)), nullptr);
  std::string why = utf8text(std::wstring_view(text, length));
  while (!why.empty() && (why.back() == '\n' || why.back() == '\r' || why.back() == ' '))
    why.pop_back();
  // A failed lookup returns length 0, which leaves why empty: code 99999 would then read "error
  // 99999".
  return why.empty() ? "error " + std::to_string(code) : why;
}
