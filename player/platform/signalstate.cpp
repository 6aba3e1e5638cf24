/*
 * Keeps the latest stop signal in an atomic and the crash note in a fixed buffer, so that neither
 * handler allocates; the note is appended only if keepcrashnote ran before the crash.
 */
#include "player/platform/signalstate.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "player/platform/signals.h"

namespace {

// Lock-free, so that a signal handler may set it, and atomic, since on Windows another thread
// does.
std::atomic<int> caught = 0;
static_assert(std::atomic<int>::is_always_lock_free);
char crashnote[2048];
size_t crashnotelength = 0;

}  // namespace

extern "C" void keepstopsignal(int number) {
  caught = number;
}

int stopsignal() {
  return caught;
}

void keepcrashnote(const std::string& note) {
  // The line end takes the last byte, so a note longer than 2047 bytes is cut there.
  crashnotelength = std::min(note.size() + 1, sizeof crashnote);
  std::memcpy(crashnote, note.data(), crashnotelength - 1);
  crashnote[crashnotelength - 1] = '\n';
}

size_t crashmessage(int number, char* out, size_t size) {
  char head[64] = "qem-player: ended by signal ";
  size_t at = std::strlen(head);
  char digits[12];
  size_t count = 0;
  // Digits come out lowest first, 15 as '5' then '1', and are copied back in reverse.
  for (int n = number; n > 0 && count < sizeof digits; n /= 10) digits[count++] = '0' + n % 10;
  while (count > 0) head[at++] = digits[--count];
  head[at++] = ';';
  head[at++] = ' ';
  size_t length = std::min(at, size);
  std::memcpy(out, head, length);
  size_t rest = std::min(crashnotelength, size - length);
  std::memcpy(out + length, crashnote, rest);
  return length + rest;
}
