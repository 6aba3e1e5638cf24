// The progress line of a long scripted run, erased with an escape code where the terminal takes
// one and with blanks where it does not (a Windows console out of its virtual-terminal mode).
#include "player/observers/progress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "player/script/script.h"

namespace {

using namespace std::chrono_literals;

struct erasing {
  bool escapes;
  // What takes the first line shown away, and the second, a character longer.
  std::string erasesfirst, erasessecond;
};

void PrintTo(const erasing& e, std::ostream* out) {
  *out << (e.escapes ? "escapes" : "blanks");
}

class progresslineon : public ::testing::TestWithParam<erasing> {};

TEST_P(progresslineon, aterminalisdrawnanderasedasitcanbe) {
  std::ostringstream terminal, told;
  progressline line(terminal, GetParam().escapes);
  std::ostream& through = line.through(told);
  std::this_thread::sleep_for(1100ms);  // quiet for the first second
  line.begin(command(), 12);
  line.frame(9, 0.15);
  const std::string first = "qem-player: line 12, frame 9 (clock 0.150)";
  EXPECT_EQ(terminal.str(), first);
  std::this_thread::sleep_for(300ms);  // redrawn four times a second
  line.frame(10, 0.1666);
  const std::string second = "qem-player: line 12, frame 10 (clock 0.167)";
  const erasing& e = GetParam();
  EXPECT_EQ(terminal.str(), first + e.erasesfirst + second);
  through << "told";
  through.flush();
  EXPECT_EQ(terminal.str(), first + e.erasesfirst + second + e.erasessecond);
  EXPECT_EQ(told.str(), "told");
}

INSTANTIATE_TEST_SUITE_P(terminals, progresslineon,
                         ::testing::Values(erasing{true, "\r\x1b[K", "\r\x1b[K"},
                                           erasing{false, "\r" + std::string(42, ' ') + "\r",
                                                   "\r" + std::string(43, ' ') + "\r"}),
                         [](const auto& info) {
                           return std::string(info.param.escapes ? "escapes" : "blanks");
                         });

}  // namespace
