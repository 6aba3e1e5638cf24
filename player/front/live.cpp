/*
 * Paces a session by a steady clock and turns the operator's actions into numbered commands. tick
 * runs a due frame with its reports held; releaseframes later names the pending frames in one
 * command and lets the reports go. perform calls it before its own command, so frames and commands
 * keep their order, and both take line numbers from nextline. act is the entry for keys and sends
 * events through send to perform.
 */
#include "player/front/live.h"

#include <algorithm>

#include "player/observers/text.h"
#include "player/script/scripttext.h"

namespace {

// Frames held back at most before they are recorded as a command of their own.
constexpr long long mostheld = 600;

}  // namespace

// The floor of 0.001 s keeps pace above zero, as tick divides by it. due is computed from pace, so
// pace must stay declared before it.
liverun::liverun(session& s, holdback& held, double step, int firstline)
    : run(s),
      held(held),
      pace(std::chrono::duration_cast<wallclock::duration>(
          std::chrono::duration<double>(std::max(step, 0.001)))),
      due(wallclock::now() + pace),
      nextline(firstline),
      counting(wallclock::now()) {}

bool liverun::tick() {
  auto now = wallclock::now();
  if (now < due) return false;
  held.hold();
  run.frames(1);
  if (++pending >= mostheld) releaseframes();
  // Counted on from due, not from now, so that the next frames make up a small delay.
  due += pace;
  // The host clock does not notice falling behind; it counts frames. The frames that were due
  // meanwhile are dropped.
  if (now - due > 4 * pace) {
    // With a pace of 20 ms and due 100 ms behind, 5 frames are dropped; at 80 ms none are.
    dropped += (now - due) / pace;
    due = now + pace;
  }
  ++counted;
  if (now - counting >= std::chrono::seconds(1)) {
    rate = static_cast<double>(counted) / std::chrono::duration<double>(now - counting).count();
    counted = 0;
    counting = now;
  }
  return true;
}

std::chrono::milliseconds liverun::wait() const {
  // Rounded up, so that a front waiting this long does not wake before the frame is due: 0.4 ms
  // left gives 1.
  auto left = std::chrono::ceil<std::chrono::milliseconds>(due - wallclock::now());
  return std::max(left, std::chrono::milliseconds(0));
}

void liverun::releaseframes() {
  if (pending == 0) return;
  command c;
  std::string expected;
  readcommand("frame " + std::to_string(pending), c, expected);
  held.release(c, nextline++);
  pending = 0;
}

bool liverun::perform(const std::string& line, std::string& problem) {
  releaseframes();
  command c;
  std::string expected;
  if (readcommand(line, c, expected) != lineread::command) {
    problem = "cannot read the command " + line + ": expected " + expected;
    return false;
  }
  // A command that fails here has still used its line number; a line that could not be read has
  // not.
  return run.perform(c, nextline++, problem);
}

bool liverun::send(const keyaction& a, std::string& problem) {
  bool wrap = a.control && !session::controlheld();
  bool done =
      (!wrap || perform("ctrl on", problem)) && perform(eventline(a.kind, a.value), problem);
  // perform stands before done so that "ctrl off" is tried even when the event failed; the other
  // order would skip it and leave Control held.
  if (wrap) done = perform("ctrl off", problem) && done;
  return done;
}

bool liverun::act(const keyaction& a, bool controlheld, const frontkeys& keys, std::string& note) {
  note.clear();
  switch (a.what) {
    case keyaction::type::none:
      note = a.note;
      break;
    case keyaction::type::quit:
      return true;
    case keyaction::type::snapshot:
      note = keys.snapshot();
      break;
    case keyaction::type::labels:
      note = keys.labels();
      break;
    case keyaction::type::elapsed:
      note = keys.elapsed();
      break;
    case keyaction::type::holdcontrol:
      note = controlheld ? "Ctrl is held for the next key" : "Ctrl let go";
      break;
    case keyaction::type::event:
      send(a, note);
      break;
  }
  return false;
}

std::string recordstate(const std::string& record, const std::ostream* recordout) {
  if (record.empty()) return "";
  return (recordout && !recordout->good() ? "not recording: cannot write " : "recording to ") +
         record;
}

std::string livetitle(const session& s, const std::string& record, const std::ostream* recordout,
                      bool controlheld) {
  std::string title = "qem-player   " + session::mainlabel() + "   frame " +
                      std::to_string(s.framecount()) + "   clock " + seconds(session::clock());
  if (!record.empty()) title += "   " + recordstate(record, recordout);
  if (controlheld) title += "   Ctrl held for the next key";
  return title;
}
