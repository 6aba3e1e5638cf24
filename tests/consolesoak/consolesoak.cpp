// make soak-console: the console's record under hostile timing, outside the test suite. Many
// console sessions under tmux, one after another, with random keys sent in bursts and one by
// one, idle stretches long enough for the console to record its frames by itself, keys typed
// before the screen is up, several frame steps, a script before the console, and endings by
// F10, Esc q or a signal, right after a key or after a pause, while busy threads keep every
// core loaded. Each session's record must replay to its live trace byte for byte, and the
// player must end with the status its ending gives.
//
// QEM_SOAK_SESSIONS: how many sessions (default 200). QEM_SOAK_SEED: the seed of the sessions'
// plans (default: from the clock; printed, so that the same plans can be run again, though
// not the same timing). QEM_SOAK_BUSY: how many busy threads (default: one per core).
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <stop_token>
#include <thread>

#include "player/playerrun.h"
#include "player/tmuxconsole.h"
#include "player/tracediff.h"

namespace {

using namespace std::chrono_literals;

// The console is up once its title bar shows (typed-ahead keys may have left the start
// macro's mode already).
const std::vector<std::string> consoleup{"qem-player   "};

// The keys a session types. Escape always comes with the key after it (see plan), so that
// no Esc q quits early; F2 is left out, since it writes a picture into the current folder.
const std::vector<std::string> keypool{
    "a",   "b",   "c",   "d",     "f",      "g",     "i",   "l",  "m",    "n",    "o",
    "p",   "q",   "r",   "s",     "t",      "v",     "w",   "x",  "z",    "0",    "3",
    "7",   "#",   "\\",  "Space", "BSpace", "Enter", "Tab", "Up", "Down", "Left", "Right",
    "C-a", "C-c", "C-h", "C-z",   "C-Up",   "F3",    "F4",  "F5", "F6",   "F7",   "Escape"};
const std::vector<std::string> typeaheadpool{"n", "x", "w", "b", "c", "d", "0", "z"};
const char* const steps[] = {"1/60", "1/1000", "1/24"};
const int endingsignals[] = {SIGTERM, SIGINT, SIGHUP};

long long setting(const char* name, long long otherwise) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoll(value) : otherwise;
}

struct group {
  std::vector<std::string> keys;
  bool burst = true;  // in one send-keys; else one by one, gap apart
  int gap = 0;        // ms
  int pause = 0;      // ms after the group
};

struct plan {
  std::string step;
  int seed = 1;
  bool script = false;  // a script plays before the console (--console SCRIPT)
  std::vector<std::string> typeahead;
  std::vector<group> groups;
  std::vector<std::string> endkeys;  // F10 or Esc q; none: the signal
  int signal = 0;
  bool rightafter = false;  // the ending follows the last key at once (in its burst)

  std::string told() const {
    std::ostringstream out;
    out << "--step " << step << " --seed " << seed << (script ? " after a script" : "");
    if (!typeahead.empty()) out << ", typed ahead " << typeahead.size();
    for (const group& g : groups) {
      out << (g.burst ? ", burst" : ", one by one");
      if (!g.burst) out << " " << g.gap << " ms apart";
      out << " [";
      for (const std::string& k : g.keys) out << " " << k;
      out << " ] then " << g.pause << " ms";
    }
    out << ", ending ";
    if (endkeys.empty()) out << "signal " << signal;
    for (const std::string& k : endkeys) out << k << " ";
    out << (rightafter ? " right after" : " after the pause");
    return out.str();
  }
};

plan makeplan(std::mt19937& random) {
  auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  plan p;
  p.step = steps[below(3)];
  p.seed = 1 + below(99);
  p.script = below(4) == 0;
  if (below(5) == 0)
    for (int i = 1 + below(4); i > 0; --i) p.typeahead.push_back(typeaheadpool[below(8)]);
  for (int n = 1 + below(6); n > 0; --n) {
    group g;
    for (int k = 1 + below(12); k > 0; --k) {
      g.keys.push_back(keypool[below(static_cast<int>(keypool.size()))]);
      if (g.keys.back() == "Escape") g.keys.push_back(typeaheadpool[below(8)]);  // never q
    }
    g.burst = below(2) == 0;
    g.gap = below(3) == 0 ? 0 : below(25);
    int pauses[] = {0, 1 + below(10), 30 + below(50), 200 + below(700)};
    g.pause = pauses[below(4)];
    p.groups.push_back(g);
  }
  int ending = below(4);
  if (ending == 0) p.endkeys = {"F10"};
  if (ending == 1) p.endkeys = {"Escape", "q"};
  if (ending >= 2) p.signal = endingsignals[below(3)];
  p.rightafter = below(3) != 0;
  return p;
}

struct figures {
  long long sessions = 0, mismatches = 0, wrongends = 0, keys = 0, frames = 0, idlereleases = 0;
  long long bykeys = 0, bysignal = 0, rightafter = 0, typedahead = 0, withscript = 0;
};

long long count(const std::string& text, const std::string& what) {
  long long n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Runs one session; false, with a failure told, when its record does not replay to its trace
// or the player did not end as it should.
void runsession(const plan& p, figures& f) {
  std::string record = tempfile("session.play", ""), live = tempfile("live.jsonl", "");
  std::vector<std::string> args{
      "--record", record, "--trace", live, "--seed", std::to_string(p.seed), "--step", p.step};
  if (p.script) {
    args.push_back("--console");
    args.push_back(tempfile("before.play", "# a script before the console\n\nframe 2\nkey n\n"));
  }
  int status = -1;
  {
    tmuxconsole console(args);
    if (!p.typeahead.empty()) console.burst(p.typeahead);
    if (!console.shows(consoleup)) {
      ADD_FAILURE() << "the console did not come up: " << p.told() << "\n" << console.screen();
      ++f.wrongends;
      return;
    }
    for (size_t i = 0; i < p.groups.size(); ++i) {
      const group& g = p.groups[i];
      std::vector<std::string> keys = g.keys;
      bool last = i + 1 == p.groups.size();
      if (last && p.rightafter) keys.insert(keys.end(), p.endkeys.begin(), p.endkeys.end());
      if (g.burst) {
        console.burst(keys);
      } else {
        for (const std::string& k : keys) {
          console.burst({k});
          std::this_thread::sleep_for(std::chrono::milliseconds(g.gap));
        }
      }
      f.keys += static_cast<long long>(g.keys.size());
      if (!(last && p.rightafter)) std::this_thread::sleep_for(std::chrono::milliseconds(g.pause));
    }
    if (!p.rightafter && !p.endkeys.empty()) console.burst(p.endkeys);
    if (p.signal) console.signal(p.signal);
    status = console.exitstatus();
    if (status != (p.signal ? 128 + p.signal : 0)) {
      ADD_FAILURE() << "the player ended with " << status << ": " << p.told() << "\n"
                    << console.screen();
      ++f.wrongends;
      return;
    }
  }
  std::string replay = tempfile("replay.jsonl", "");
  playerrun run =
      runplayer({"--seed", std::to_string(p.seed), "--step", p.step, "--trace", replay, record});
  std::string first = readfile(live), second = readfile(replay), written = readfile(record);
  f.frames += count(first, "{\"op\":\"frame\"");
  f.idlereleases += count(written, "\nframe 600\n");
  std::string difference = replaydifference(first, second, written);
  if (run.status != 0 || !difference.empty()) {
    ADD_FAILURE() << "session " << f.sessions << ": " << p.told() << "\n"
                  << (run.status != 0 ? "the replay failed: " + run.err : difference)
                  << "the record:\n"
                  << written;
    ++f.mismatches;
    return;
  }
  // The traces of a long session at a fine step are large: only a failing one's are kept.
  for (const std::string& file : {record, live, replay}) std::remove(file.c_str());
}

TEST(consolesoak, everyrecordreplaystoitslivetraceunderhostiletiming) {
  if (!hastmux()) GTEST_SKIP() << "tmux is not installed";
  const long long sessions = setting("QEM_SOAK_SESSIONS", 200);
  const auto seed = static_cast<unsigned>(setting(
      "QEM_SOAK_SEED", std::chrono::system_clock::now().time_since_epoch().count() % 1000000));
  const long long busy = setting("QEM_SOAK_BUSY", std::thread::hardware_concurrency());
  std::cout << "console soak: " << sessions << " sessions, seed " << seed << ", " << busy
            << " busy threads" << std::endl;
  std::vector<std::jthread> load;
  for (long long i = 0; i < busy; ++i)
    load.emplace_back([](std::stop_token stop) {
      while (!stop.stop_requested()) {
      }
    });
  std::mt19937 random(seed);
  figures f;
  auto began = std::chrono::steady_clock::now();
  for (; f.sessions < sessions; ++f.sessions) {
    plan p = makeplan(random);
    f.bykeys += !p.endkeys.empty();
    f.bysignal += p.signal != 0;
    f.rightafter += p.rightafter;
    f.typedahead += !p.typeahead.empty();
    f.withscript += p.script;
    runsession(p, f);
    if ((f.sessions + 1) % 50 == 0)
      std::cout << "  " << f.sessions + 1 << " sessions, " << f.mismatches << " mismatches"
                << std::endl;
  }
  load.clear();
  auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began)
          .count();
  std::cout << "console soak: " << f.sessions << " sessions in " << seconds << " s beside " << busy
            << " busy threads (seed " << seed << "): " << f.mismatches
            << " records that did not replay to their trace, " << f.wrongends << " wrong ends; "
            << f.keys << " keys, " << f.frames << " frames (" << f.idlereleases
            << " times 600 held frames recorded by themselves); ended by a key " << f.bykeys
            << ", by a signal " << f.bysignal << ", right after a key " << f.rightafter
            << "; typed ahead " << f.typedahead << ", after a script " << f.withscript << std::endl;
  EXPECT_EQ(f.mismatches, 0);
  EXPECT_EQ(f.wrongends, 0);
}

}  // namespace
