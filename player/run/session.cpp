/*
 * Drives one host through a run: start brings up the host, the catalogue, the plug-ins and the
 * main scene, perform turns each command into host or scene calls, and finish takes it all down.
 * The host is reached through static calls, so its clock and main scene belong to the process and
 * not to a session. Calls such as _main(nullptr) and _ctrl(-1) read a value that the same function
 * sets when given another argument. The main scene is fetched anew for each operation, since a
 * command may replace it.
 */
#include "player/run/session.h"

#include <cmath>

#include "player/files/contentpaths.h"
#include "player/platform/module.h"
#include "player/run/stops.h"
#include "player/script/catalog.h"
#include "qem/host.h"
#include "qem/scenes.h"

namespace {

struct moduleentry {
  const char* name;  // the file's name without the platform's ending (.so, .dll)
  const char* entry;
};

// The plug-ins, in the order they are loaded and entered.
const moduleentry moduletable[2] = {
    {"qem-dossier", "load_dossier"},
    {"qem-panorama", "load_panorama"},
};

std::string modulefile(const moduleentry& m) {
  return std::string(m.name) + moduleending;
}

// The folder of the catalogue last declared, which its paths lead from.
std::string& contentfolder() {
  // One string for the whole process, because the static picturefile reads it without a session;
  // each start that gets as far as declaring its catalogue overwrites it.
  static std::string folder;
  return folder;
}

// A command that would move the clock past the largest finite time.
bool clockfails(std::string& error) {
  error = "the clock would pass the largest finite time";
  return false;
}

}  // namespace

std::vector<std::string> pluginfiles(const std::string& folder) {
  std::vector<std::string> files;
  for (const moduleentry& m : moduletable) files.push_back(folder + "/" + modulefile(m));
  return files;
}

dxscene* registeredscene(const std::string& name, std::string& error) {
  // A scene found under the name that is no dxscene becomes null in the cast and is reported like
  // a missing one.
  auto* scene = dynamic_cast<dxscene*>(dvscene::lookup(name.c_str()));
  if (!scene) error = "no scene is registered as '" + name + "'";
  return scene;
}

std::string session::mainlabel() {
  dxscene* main = dxscene::_main(nullptr);
  return main ? main->label() : "no main scene";
}

double session::clock() {
  return host::clock();
}

bool session::controlheld() {
  return dxscene::_ctrl(-1) != 0;
}

std::string session::keyline() {
  return dxscene::_key(nullptr);
}

std::optional<std::string> session::alias(const std::string& key) {
  dxscene* main = dxscene::_main(nullptr);
  if (!main) return std::nullopt;
  // The table gives the key's own text back when it holds no alias for it.
  const char* named = main->eq(key.c_str(), nullptr);
  // The pointers are compared, not the texts, so an alias spelled exactly like its key still
  // counts as an alias.
  if (named == key.c_str()) return std::nullopt;
  return std::string(named);
}

std::string session::picturefile(const std::string& written) {
  return contentfile(contentfolder(), written);
}

std::optional<std::string> session::sharedtext(const std::string& name) {
  const char* text = dxscene::cm(name.c_str(), nullptr);
  if (!text) return std::nullopt;
  return std::string(text);
}

IDirect3DTexture9* session::texture(const std::string& name) {
  return dxscene::tx(name.c_str(), nullptr);
}

std::vector<session::capturesource> session::captures() {
  std::vector<capturesource> sources;
  for (int i = 0; i < host::capturecount(); ++i) {
    IDirect3DTexture9* t = dxscene::_captures(i, nullptr);
    // Capture textures without a host name are left out, so a position in the result need not be
    // the capture's index.
    if (const char* name = host::texturename(t)) sources.push_back({t, name});
  }
  return sources;
}

const char* session::opendevice() {
  return host::opendevice();
}

IDirect3DDevice9* session::drawingdevice() {
  return host::drawingdevice();
}

bool session::resetdevice() {
  return host::resetdevice();
}

bool session::start(const startup& s, std::string& error) {
  // Lets go of an earlier run's scenes and modules, so that a session can be started again.
  finish();
  host::reset(s.seed);
  listen(&watch);
  // Set before any step that can fail, so that finish also cleans up after a start that returned
  // false.
  running = true;
  step = s.step;
  counted = 0;
  setclock(0.0);

  watch.stage("host content: " + s.catalogname);
  told.clear();
  declarecatalog(s.catalog, told);
  contentfolder() = s.catalog.folder;
  const std::vector<std::string> files = pluginfiles(s.plugins);
  // Both modules are opened before either entry is called: if the second cannot be loaded, the
  // first has not been entered.
  for (int i = 0; i < 2; ++i)
    if (!modules[i].open(files[i], moduletable[i].entry, error)) return false;
  for (int i = 0; i < 2; ++i) {
    watch.stage(modulefile(moduletable[i]) + ": " + moduletable[i].entry);
    modules[i].enter();
  }

  // Looked up only after the entries have run, so that a scene they register can be found.
  dxscene* main = registeredscene(s.scene, error);
  if (!main) return false;
  watch.stage("main scene: " + s.scene + " (" + dvscene::classname(main) + ")");
  dxscene::_main(main);
  main->_load();
  return true;
}

void session::finish() {
  // Makes a repeated call harmless, such as the destructor's after an explicit finish.
  if (!running) return;
  running = false;
  // The reset has to come before the modules close, since deleting a scene may run code that lies
  // in them.
  host::reset();
  for (int i = 1; i >= 0; --i) modules[i].close();
}

bool session::setclock(double t) {
  if (!std::isfinite(t)) return false;
  host::clock(t);
  // The base and the step count change together, as frame computes the time from both; a refused
  // time leaves both as they were.
  clockbase = t;
  stepsfrombase = 0;
  return true;
}

// With the clock set to 2.0 and a step of 1/60, the thirtieth frame runs at 2.0 + 30/60 = 2.5. The
// frame is reported before the simulation runs, so that the records it causes follow their frame.
void session::frame() {
  ++counted;
  // Counted from the last time the clock was set, so that steps do not add up rounding.
  host::clock(clockbase + static_cast<double>(++stepsfrombase) * step);
  watch.frame(counted, host::clock());
  host::run();
  if (dxscene* main = dxscene::_main(nullptr)) {
    main->_restore();
    main->_render();
  }
}

bool session::frames(long long count) {
  // Checking the last frame's time is enough: the base is finite and the times between lie between
  // the two.
  if (!std::isfinite(clockbase + static_cast<double>(stepsfrombase + count) * step)) return false;
  for (long long i = 0; i < count && !stopping(); ++i) frame();
  return true;
}

// Without a main scene the event is still reported, with result 0. The key line is read after
// handle, so the report shows what the event did to it.
void session::deliver(const std::string& kind, const std::string& value) {
  dxscene* main = dxscene::_main(nullptr);
  eventreport e;
  e.kind = kind;
  e.value = value;
  if (main) e.result = main->handle(kind.c_str(), value.c_str());
  e.keyline = dxscene::_key(nullptr);
  watch.event(e);
}

bool session::perform(const command& c, int line, std::string& error) {
  // Reported before anything is tried, so that a command that fails is in the report too.
  watch.begin(c, line);
  dxscene* main = dxscene::_main(nullptr);
  // Without a main scene, a command sent through this does nothing and still succeeds.
  auto tomain = [&](auto&& act) {
    if (main) act(*main);
  };
  switch (c.what) {
    case verb::key:
      // Each char is an event of its own: "ab" delivers "a", then "b".
      for (char ch : c.text) deliver("key", std::string(1, ch));
      break;
    case verb::event:
      deliver(c.name, c.text);
      break;
    case verb::ctrl:
      dxscene::_ctrl(static_cast<int>(c.number));
      break;
    case verb::frame: {
      const int before = counted;
      if (!frames(c.number)) return clockfails(error);
      // A stop after 40 of 100 frames reports cut(40); a full run reports no cut.
      if (counted - before < c.number) watch.cut(counted - before);
      break;
    }
    case verb::restore:
      tomain([](dxscene& m) { m._restore(); });
      break;
    case verb::render:
      tomain([](dxscene& m) { m._render(); });
      break;
    case verb::load:
      tomain([](dxscene& m) { m._load(); });
      break;
    case verb::clock:
      setclock(c.seconds);
      break;
    case verb::advance:
      // Moves on from the host's present time and makes the result the new base, so later frames
      // count from there.
      if (!setclock(host::clock() + c.seconds)) return clockfails(error);
      break;
    case verb::select:
      tomain([&](dxscene& m) { m.selection = static_cast<int>(c.number); });
      break;
    case verb::opt:
      tomain([&](dxscene& m) { m.opt(c.name.c_str(), c.text.c_str()); });
      break;
    case verb::iopt:
      // The host's iopt with 0 only reads; the command stores "0" instead.
      tomain([&](dxscene& m) {
        if (c.number == 0) {
          m.opt(c.name.c_str(), "0");
        } else {
          m.iopt(c.name.c_str(), static_cast<int>(c.number));
        }
      });
      break;
    case verb::ds:
      dxscene::ds(c.name.c_str(), static_cast<int>(c.number));
      break;
    case verb::cm:
      dxscene::cm(c.name.c_str(), c.text.c_str());
      break;
    case verb::exec:
      dossier::exec(c.text.c_str());
      break;
    case verb::scene: {
      dxscene* scene = registeredscene(c.name, error);
      if (!scene) return false;
      dxscene::_main(scene);
      scene->_load();
      break;
    }
    case verb::dump: {
      dxscene* scene = c.name.empty() ? main : registeredscene(c.name, error);
      if (!scene) {
        // An unregistered name already has its message from registeredscene; this one is for a
        // dump without a name.
        if (error.empty()) error = "there is no main scene";
        return false;
      }
      watch.state(capturestate(*scene));
      break;
    }
    case verb::snapshot:
      if (pictures && !pictures(c.name, error)) return false;
      break;
  }
  return true;
}
