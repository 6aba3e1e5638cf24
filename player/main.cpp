// qem-player: the headless host. Reads the command line, sets up the trace, the account, the
// record and the pictures, starts the session, plays the script and then the extra frames,
// the console or the window, writes the snapshot and the last picture and ends the session.
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "platform/streams.h"
#include "player/console/console.h"
#include "player/drawing/drawnframes.h"
#include "player/front/holdback.h"
#include "player/observers/account.h"
#include "player/observers/json.h"
#include "player/observers/picture.h"
#include "player/observers/pictures.h"
#include "player/observers/recorder.h"
#include "player/observers/svg.h"
#include "player/observers/trace.h"
#include "player/run/modules.h"
#include "player/run/session.h"
#include "player/script/catalog.h"
#include "player/script/commandline.h"
#include "player/window/window.h"
#include "qem/host.h"

namespace {

// Exit statuses.
constexpr int done = 0;
constexpr int cannotrun = 1;  // a plug-in, an entry, a scene, the catalogue, a file
constexpr int badinput = 2;   // an option or a script line

int complain(const std::string& what, int status) {
  std::cerr << "qem-player: " << what << '\n';
  return status;
}

bool readfile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  text = all.str();
  return !in.bad();
}

// The catalogue the options ask for: the embedded one, none, or a file.
bool catalogue(const playeroptions& o, startup& s, std::string& error) {
  if (!o.catalog) {
    s.catalog = defaultcatalog;
    s.catalogname = "the embedded catalogue";
  } else if (*o.catalog == "none") {
    s.catalogname = "none (an empty host)";
  } else {
    s.catalogname = "the catalogue " + *o.catalog;
    if (!readfile(*o.catalog, s.catalog)) {
      error = "cannot read the catalogue " + *o.catalog;
      return false;
    }
  }
  return true;
}

// Plays the script; returns the exit status.
int play(session& run, scriptreader& script) {
  command c;
  std::string error;
  while (script.next(c, error)) {
    if (!run.perform(c, script.linenumber(), error))
      return complain(script.name() + ":" + std::to_string(script.linenumber()) + ": " + error,
                      cannotrun);
  }
  if (!error.empty()) return complain(error, badinput);
  return done;
}

// Whether the console can run with these options; if not, error says why.
bool consolepossible(const playeroptions& o, std::string& error) {
  if (o.trace && *o.trace == "-")
    error = "the console shows its screen on standard output; give --trace a file";
  else if (o.script && *o.script == "-")
    error = "the console reads its keys from standard input; give the SCRIPT as a file";
  else if (o.frames > 0)
    error =
        "the console runs its frames in real time; --frames is for a script run (give "
        "/dev/null as the SCRIPT to run frames alone)";
  else if (!console::built)
    error =
        "the console needs a terminal, and this build has no console; give a SCRIPT (a file, "
        "or - for standard input)";
  else if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    error =
        "the console needs a terminal on standard input and standard output; give a "
        "SCRIPT (a file, or - for standard input) to run without one";
  return error.empty();
}

// Whether the window can run with these options; if not, error says why.
bool windowpossible(const playeroptions& o, std::string& error) {
  if (o.console)
    error = "the console and the window are two fronts; give --console or --window";
  else if (o.frames > 0)
    error =
        "the window runs its frames in real time; --frames is for a script run (give "
        "/dev/null as the SCRIPT to run frames alone)";
  else if (!windowbuilt)
    error =
        "this build has no window: it draws no frames (the window is the Windows build's); "
        "give a SCRIPT, or --console at a terminal";
  return error.empty();
}

// The options that replay a record as this run played, for the record's closing comment.
std::string replayoptions(const playeroptions& o) {
  std::string options;
  if (o.catalog) options += "--catalog " + *o.catalog + " ";
  options += "--scene " + o.scene + " --seed " + std::to_string(o.seed) + " --step ";
  appendjsonnumber(options, o.step);
  if (o.frames > 0) options += " --frames " + std::to_string(o.frames);
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  binarystdio();  // the same bytes on every platform
  playeroptions o;
  std::string error;
  if (!readcommandline(argc, argv, o, error))
    return complain(error + "\nTry 'qem-player --help'.", badinput);
  if (o.help) {
    std::cout << usage();
    if (!console::built)
      std::cout << "\nThis build has no console (the Windows build has no terminal front): give a "
                   "SCRIPT.\n";
    if (!windowbuilt)
      std::cout << "\nThis build has no window (the Linux build draws no frames): --window is the\n"
                   "Windows build's, and the pictures are SVG sketches.\n";
    return done;
  }
  if (o.window && !windowpossible(o, error))
    return complain(error + "\nTry 'qem-player --help'.", badinput);
  bool live = !o.window && (o.console || (console::built && !o.script && isatty(STDIN_FILENO)));
  if (live && !consolepossible(o, error))
    return complain(error + "\nTry 'qem-player --help'.", badinput);

  std::ifstream scriptfile;
  if (o.script && *o.script != "-") {
    scriptfile.open(*o.script, std::ios::binary);
    if (!scriptfile) return complain("cannot read the script " + *o.script, cannotrun);
  }

  // Without a display there is no Direct3D device on Windows: the run goes on all the same
  // and records the same.
  if (const char* why = host::opendevice())
    std::cerr << "qem-player: " << why << "; running without a Direct3D device\n";

  startup s;
  s.plugins = o.plugins ? *o.plugins : defaultpluginfolder();
  s.scene = o.scene;
  s.seed = o.seed;
  s.step = o.step;
  if (!catalogue(o, s, error)) return complain(error, cannotrun);

  std::ofstream tracefile;
  bool tracetostdout = o.trace && *o.trace == "-";
  if (o.trace && !tracetostdout) {
    tracefile.open(*o.trace, std::ios::binary);
    if (!tracefile) return complain("cannot write the trace " + *o.trace, cannotrun);
  }
  std::ofstream recordfile;
  if (o.record) {
    recordfile.open(*o.record, std::ios::binary);
    if (!recordfile) return complain("cannot write the record " + *o.record, cannotrun);
  }

  // The trace and the record listen behind the holdback, where the console keeps its frames
  // until it knows the command they belong to; the rest listens directly.
  observers watch, kept;
  holdback held(kept);
  watch.add(held);
  std::ostream* traceout = nullptr;
  if (o.trace) traceout = tracetostdout ? &std::cout : &tracefile;
  std::unique_ptr<tracewriter> trace;
  if (traceout) {
    trace = std::make_unique<tracewriter>(*traceout);
    kept.add(*trace);
  }
  std::unique_ptr<scriptrecord> recorder;
  if (o.record) {
    recorder = std::make_unique<scriptrecord>(recordfile, replayoptions(o));
    kept.add(*recorder);
  }
  // The window's account, like its trace, waits for the command that its frames belong to.
  std::unique_ptr<account> told;
  if (!tracetostdout && !live) {
    told = std::make_unique<account>(std::cout);
    (o.window ? kept : watch).add(*told);
  }
  // The last frame, for the fronts and the pictures, drawn through the device where there is
  // one: every frame when something shows it (the window, --png), else for a snapshot only.
  picture shown;
  std::string nodrawing;
  std::unique_ptr<drawing> device = makedrawing(nodrawing);
  std::unique_ptr<drawnframes> drawn;
  if (device) drawn = std::make_unique<drawnframes>(shown, *device);
  if (drawn && (o.png || o.window)) watch.add(*drawn);  // ahead of the picture, which it draws
  watch.add(shown);
  picturefiles pictures(o.png.value_or(""), shown, drawn.get(), nodrawing, std::cerr);
  if (!pictures.makefolder(error)) return complain(error, cannotrun);
  consolesetup setup;
  setup.step = o.step;
  if (o.record) setup.record = *o.record;
  console operatorconsole(held, shown, setup);
  if (live) watch.add(operatorconsole);

  session run(watch);
  run.snapshots(
      [&](const std::string& name, std::string& problem) { return pictures.write(name, problem); });
  windowfront operatorwindow{held, drawn.get(), pictures, o.step, o.record.value_or("")};
  int status = done;
  int firstline = 1;
  if (!run.start(s, error)) {
    status = complain(error, cannotrun);
  } else if (o.script) {
    bool fromstdin = *o.script == "-";
    std::istream& in = fromstdin ? std::cin : static_cast<std::istream&>(scriptfile);
    scriptreader script(in, fromstdin ? "standard input" : *o.script);
    status = play(run, script);
    firstline = script.linenumber() + 1;
  }
  if (status == done && live) {
    if (!operatorconsole.run(run, firstline, error)) status = complain(error, cannotrun);
  } else if (status == done && o.window) {
    if (!runwindow(run, operatorwindow, firstline, error)) status = complain(error, cannotrun);
  } else if (status == done) {
    run.frames(o.frames);
  }
  watch.finish();
  if (o.snapshot && !writesvgfile(*o.snapshot, shown.last()) && status == done)
    status = complain("cannot write the snapshot " + *o.snapshot, cannotrun);
  if (o.png && !pictures.write("last", error) && status == done)
    status = complain(error, cannotrun);
  run.finish();
  if (traceout && !traceout->good())
    return complain("cannot write the trace " + *o.trace, cannotrun);
  if (o.record && !recordfile.good())
    return complain("cannot write the record " + *o.record, cannotrun);
  // A signal ended the console: the terminal is back and the files are written; now end
  // as the signal would have.
  if (int signal = operatorconsole.caughtsignal()) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
  }
  return status;
}
