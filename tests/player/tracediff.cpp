/*
 * Explains where a replayed trace departs from the live one. Both texts are split into lines and
 * compared from the top; the first unequal index picks the lines quoted. From that index a
 * backward search of the live trace finds the command then running, whose number selects the
 * excerpt of the record.
 */
#include "tracediff.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace {

// Lines longer than this are shown cut (a state record can be long).
constexpr size_t shown = 300;
// Record lines shown on either side of the command.
constexpr int around = 3;

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> all;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) all.push_back(line);
  return all;
}

std::string cut(const std::string& line) {
  return line.size() > shown ? line.substr(0, shown) + "..." : line;
}

std::string lineat(const std::vector<std::string>& all, size_t at) {
  return at < all.size() ? cut(all[at]) : "(the trace has ended)";
}

// The script line of the last command record at or before at, or 0.
int commandline(const std::vector<std::string>& trace, size_t at) {
  // The number follows this prefix directly, so stoi stops at the comma after it: a line starting
  // {"op":"command","line":5,"text" gives 5.
  const std::string start = "{\"op\":\"command\",\"line\":";
  // When the live trace ended first, at equals its size; the min then starts the search at its
  // last line instead of past the end.
  for (size_t i = std::min(at + 1, trace.size()); i-- > 0;)
    if (trace[i].rfind(start, 0) == 0) return std::stoi(trace[i].substr(start.size()));
  return 0;
}

}  // namespace

std::string replaydifference(const std::string& live, const std::string& replay,
                             const std::string& record) {
  if (live == replay) return "";
  std::vector<std::string> first = lines(live), second = lines(replay);
  size_t at = 0;
  while (at < first.size() && at < second.size() && first[at] == second[at]) ++at;
  std::ostringstream told;
  told << "the live trace (" << first.size() << " lines) and the replay (" << second.size()
       << " lines) differ first at line " << at + 1 << ":\n  live:   " << lineat(first, at)
       << "\n  replay: " << lineat(second, at) << '\n';
  int command = commandline(first, at);
  if (command == 0) return told.str() + "before the first command\n";
  std::vector<std::string> script = lines(record);
  told << "the record around line " << command << ", the command then running:\n";
  // Script lines count from 1 and the window is clamped to the script: command 5 of 10 shows 2 to
  // 8, command 1 shows 1 to 4.
  for (int n = std::max(1, command - around);
       n <= std::min<int>(command + around, static_cast<int>(script.size())); ++n)
    told << (n == command ? "> " : "  ") << n << ": " << cut(script[n - 1]) << '\n';
  return told.str();
}
