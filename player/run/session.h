// The run loop: start-up in the host's order, the commands of a script or of the console,
// frames, and the end. Everything that happens is reported to one observer.
#pragma once

#include <cstdint>
#include <string>

#include "player/run/modules.h"
#include "player/run/observer.h"
#include "player/script/script.h"
#include "qem/dxscene.h"

struct startup {
  std::string plugins;      // the folder of the plug-in modules
  std::string catalog;      // the catalogue's text (empty: an empty host)
  std::string catalogname;  // where the catalogue came from, for messages
  std::string scene = "dossier/sample";
  uint64_t seed = 1;
  double step = 1.0 / 60.0;
};

class session {
 public:
  explicit session(observer& watch) : watch(watch) {}
  session(const session&) = delete;
  session& operator=(const session&) = delete;
  ~session() { finish(); }

  // Resets the host, listens, declares the catalogue, loads both plug-ins, calls their
  // entries, makes the scene named by s.scene the main scene and loads it. On failure,
  // error says what is wrong (the host stays up until finish).
  bool start(const startup& s, std::string& error);
  // Carries out one command (line: its place, for the report). On failure (a scene that
  // is not registered), error says why.
  bool perform(const command& c, int line, std::string& error);
  // count frames: the clock moves on by one step, the simulation runs up to it, then the
  // main scene's _restore and _render.
  void frames(long long count);
  // Deletes every scene (host::reset), then unloads the plug-ins.
  void finish();

  int framecount() const { return counted; }

 private:
  void frame();
  void setclock(double t);
  void deliver(const std::string& kind, const std::string& value);
  observer& watch;
  plugin modules[2];
  double step = 1.0 / 60.0;
  int counted = 0;
  double clockbase = 0.0;  // the clock as last set
  long long stepsfrombase = 0;
  bool running = false;
};

// The registered scene of that name, or null (error then says so).
dxscene* registeredscene(const std::string& name, std::string& error);
