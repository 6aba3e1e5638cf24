/*
 * Formats a line into the caller's buffer through vsnprintf, then turns its result into the count
 * of characters really written.
 */
#include <cstdarg>
#include <cstdio>

#include "platform/winapi.h"

int wsprintfA(char* buffer, const char* format, ...) {
  if (!buffer) return 0;
  // Emptied before format is checked, so that a null format leaves the caller an empty string
  // rather than old bytes.
  buffer[0] = '\0';
  if (!format) return 0;
  va_list arguments;
  va_start(arguments, format);
  // The bound is wsprintfmax whatever room the caller has, so buffer must hold 1024 bytes unless
  // the line is known to be shorter.
  int wanted = std::vsnprintf(buffer, wsprintfmax, format, arguments);
  va_end(arguments);
  if (wanted < 0) return 0;
  // vsnprintf returns the length the whole line would have had: 1023 fits and is returned as it
  // is, while 1024 or 3000 was cut and gives 1023. A result of 1023 alone therefore does not tell
  // a full line from a cut one.
  return wanted < wsprintfmax ? wanted : wsprintfcut;
}
