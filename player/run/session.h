// The run loop: start-up in the host's order, the commands of a script or of a live front,
// frames, and the end. Everything that happens is reported to one observer.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "player/run/modules.h"
#include "player/run/observer.h"
#include "player/script/catalog.h"
#include "player/script/script.h"
#include "qem/dxscene.h"

struct startup {
  std::string plugins;      // the folder of the plug-in modules
  catalogue catalog;        // the catalogue, read with its files (no entries: an empty host)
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
  // What start had to tell without failing: the catalogue's textures whose pictures this
  // platform could not load, and that show their names instead.
  const std::vector<std::string>& notes() const { return told; }
  // Carries out one command (line: its place, for the report). On failure (a scene that
  // is not registered, a clock that would not be finite), error says why.
  bool perform(const command& c, int line, std::string& error);
  // count frames: the clock moves on by one step, the simulation runs up to it, then the
  // main scene's _restore and _render; a stop signal ends the run of frames early. False,
  // running none, when the clock of the last would not be finite.
  bool frames(long long count);
  // Deletes every scene (host::reset), then unloads the plug-ins.
  void finish();
  // What writes the picture that the snapshot command names: false, with error, when it
  // cannot be written (the command then fails). Without one the command writes nothing.
  using snapshotwriter = std::function<bool(const std::string& name, std::string& error)>;
  void snapshots(snapshotwriter writer) { pictures = std::move(writer); }

  int framecount() const { return counted; }

  // What the fronts and the drawing read of the host, which they reach only through the
  // session: the main scene's label ("no main scene" without one), the host clock, whether
  // Control is held, the key-line buffer, and the alias that key has in the main scene's alias
  // table (none when it has none, or there is no main scene).
  static std::string mainlabel();
  static double clock();
  static bool controlheld();
  static std::string keyline();
  static std::optional<std::string> alias(const std::string& key);
  // The file of a picture of the catalogue that the session declared, from its path as the
  // catalogue writes it (a slide's picture, as the draw records carry it).
  static std::string picturefile(const std::string& written);
  // A shared text (cm), or none when it is unset.
  static std::optional<std::string> sharedtext(const std::string& name);
  // The texture the host registered under name, or null; the capture sources' textures, each
  // with the host's name for it.
  static IDirect3DTexture9* texture(const std::string& name);
  struct capturesource {
    IDirect3DTexture9* texture;
    std::string name;
  };
  static std::vector<capturesource> captures();
  // The platform's Direct3D device for the player's own drawing, and resetting it after it
  // was lost (host/qem/host.h).
  static IDirect3DDevice9* drawingdevice();
  // Makes the platform's Direct3D device, before the catalogue's textures are made: null when
  // there is one to draw with, else why there is none.
  static const char* opendevice();
  static bool resetdevice();

 private:
  void frame();
  // Sets the clock to t; false, leaving it, when t is not finite.
  bool setclock(double t);
  void deliver(const std::string& kind, const std::string& value);
  observer& watch;
  snapshotwriter pictures;
  std::vector<std::string> told;
  plugin modules[2];
  double step = 1.0 / 60.0;
  int counted = 0;
  double clockbase = 0.0;  // the clock as last set
  long long stepsfrombase = 0;
  bool running = false;
};

// The files of the plug-in modules that start loads from folder.
std::vector<std::string> pluginfiles(const std::string& folder);

// The registered scene of that name, or null (error then says so).
dxscene* registeredscene(const std::string& name, std::string& error);
