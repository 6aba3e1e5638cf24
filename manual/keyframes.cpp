/*
 * Plays script lines in a new session and reads the resulting frame back as pixels, with and
 * without the key under test. The constructor decides whether this is possible at all: drawing is
 * made only once the catalogue is read and the device opened, and otherwise unready holds the
 * reason. play checks drawing before calling frameafter, which relies on it. Frames without the
 * key are kept in starts and shared by keys that begin with the same lines.
 */
#include "manual/keyframes.h"

#include "player/observers/framemodel.h"
#include "player/run/modules.h"
#include "player/run/session.h"
#include "player/script/catalog.h"
#include "player/script/scripttext.h"

namespace {

// The script line that types text as keys.
std::string typed(const std::string& text) {
  std::string line = "key ";
  return line += scripttext(text);
}

bool perform(session& run, const std::string& line, int number, std::string& error) {
  command c;
  std::string expected;
  // Any line that does not read as a command is an error here, so callers pass commands only.
  if (readcommand(line, c, expected) != lineread::command) {
    error = line + ": expected " + expected;
    return false;
  }
  return run.perform(c, number, error);
}

}  // namespace

keyplayer::keyplayer() {
  host.plugins = defaultpluginfolder();
  host.catalogname = "the embedded catalogue";
  if (!readdefaultcatalog(host.catalog, unready)) return;
  if (const char* why = session::opendevice()) {
    unready = why;
    return;
  }
  drawing = std::make_unique<direct3ddrawing>(session::drawingdevice(),
                                              [] { return session::resetdevice(); });
}

bool keyplayer::ready(std::string& why) const {
  why = unready;
  return drawing != nullptr;
}

std::vector<keyplayer::tablekey> keyplayer::keys() {
  framemodel shown;
  session run(shown);
  std::string error;
  // The reason is dropped; an empty result is the caller's only sign that the session did not
  // start.
  if (!run.start(host, error)) return {};
  std::vector<tablekey> found;
  for (const keycase& k : keycases(session::alias))
    found.push_back({k, helpitem(k, session::alias)});
  return found;
}

bool keyplayer::frameafter(const std::vector<std::string>& lines, pixels& out, std::string& error) {
  framemodel shown;
  session run(shown);
  if (!run.start(host, error)) return false;
  int number = 0;
  for (const std::string& line : lines)
    if (!perform(run, line, ++number, error)) return false;
  // Only the last frame the session showed is drawn and read back; the earlier ones just advance
  // its state.
  if (!drawing->draw(shown.last()) || !drawing->readback(out)) {
    error = "the frame could not be drawn";
    return false;
  }
  return true;
}

bool keyplayer::play(const keycase& k, keyframes& out, std::string& error) {
  if (!drawing) {
    error = unready;
    return false;
  }
  std::vector<std::string> lines{"frame", "key n"};
  if (const std::string before = keybefore(k); !before.empty()) lines.push_back(typed(before));
  lines.push_back(typed(std::string(1, k.mode)));
  const std::string after = "frame " + std::to_string(framesafterkey);
  // The frame without the key, once for each starting state.
  std::vector<std::string> without = lines;
  without.push_back(after);
  std::string started;
  // The newline keeps line boundaries in the key, so "ab", "c" and "a", "bc" stay different.
  for (const std::string& line : without) started += line + "\n";
  auto [at, fresh] = starts.try_emplace(started);
  if (fresh && !frameafter(without, at->second, error)) {
    // try_emplace has already entered an empty frame; left there, a later call would take it for a
    // finished one.
    starts.erase(at);
    return false;
  }
  out.without = at->second;
  // lines still lacks the closing frames, which went only into the copy, so the key falls between
  // the mode's character and the wait: with framesafterkey at 30, both lists end in "frame 30".
  lines.push_back(keyline(k));
  lines.push_back(after);
  return frameafter(lines, out.with, error);
}
