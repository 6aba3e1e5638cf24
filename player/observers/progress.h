// A line on the standard error stream, when it is a terminal, telling how a long scripted run
// goes: once the run has gone on for more than a second, "qem-player: line L, frame N (clock
// T)" is written about four times a second in place. It stands until it is rewritten, or until
// something else is told on that terminal: what is written through one of its streams
// (through) erases it first, and so does the end of the run. It listens after the observers
// that write there. It is erased with an escape code where the terminal takes one, else (a
// Windows console not in its virtual-terminal mode) overwritten with blanks.
#pragma once

#include <chrono>
#include <memory>
#include <ostream>
#include <streambuf>
#include <vector>

#include "player/platform/streams.h"
#include "player/run/observer.h"

class progressline : public observer {
 public:
  // escapes: whether the terminal acts on escape codes, as the one on standard error does
  // unless told.
  explicit progressline(std::ostream& terminal,
                        bool escapes = terminaltakesescapes(standardstream::error));
  void take(const record&) override {}
  void begin(const command& c, int line) override;
  void frame(int n, double clock) override;
  void finish() override { erase(); }

  // A stream that writes to out, which shows on the same terminal: whatever is written
  // through it erases the line first. It lives as long as the line.
  std::ostream& through(std::ostream& out);

 private:
  using wallclock = std::chrono::steady_clock;
  // Passes what is written on to another stream buffer, the line erased first.
  class erasingbuffer : public std::streambuf {
   public:
    erasingbuffer(progressline& line, std::streambuf* target) : line(line), target(target) {}

   protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override { return target->pubsync(); }

   private:
    progressline& line;
    std::streambuf* target;
  };
  struct erasingstream {
    erasingstream(progressline& line, std::streambuf* target) : buffer(line, target) {}
    erasingbuffer buffer;
    std::ostream stream{&buffer};
  };
  // What takes the line away, for a line of length characters, in one write with text.
  std::string erasing(size_t length) const;
  void erase();
  std::ostream& terminal;
  const bool escapes;
  std::vector<std::unique_ptr<erasingstream>> streams;
  wallclock::time_point started, drawn;
  int commandline = 0;
  size_t shown = 0;  // the length of the line shown, 0 when none is
};
