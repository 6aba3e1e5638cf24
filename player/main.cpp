// qem-player: the headless host. Reads the command line, sets up the trace, the account, the
// record and the picture, starts the session, plays the script and then the extra frames or
// the console, writes the snapshot and ends the session.
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "platform/streams.h"
#include "player/console/console.h"
#include "player/console/holdback.h"
#include "player/observers/account.h"
#include "player/observers/json.h"
#include "player/observers/picture.h"
#include "player/observers/recorder.h"
#include "player/observers/svg.h"
#include "player/observers/trace.h"
#include "player/run/modules.h"
#include "player/run/session.h"
#include "player/script/catalog.h"
#include "player/script/commandline.h"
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
    return done;
  }
  bool live = o.console || (console::built && !o.script && isatty(STDIN_FILENO));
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
  std::unique_ptr<account> told;
  if (!tracetostdout && !live) {
    told = std::make_unique<account>(std::cout);
    watch.add(*told);
  }
  picture shown;  // the last frame, for the console and the snapshot
  if (o.snapshot || live) watch.add(shown);
  consolesetup setup;
  setup.step = o.step;
  if (o.record) setup.record = *o.record;
  console operatorconsole(held, shown, setup);
  if (live) watch.add(operatorconsole);

  session run(watch);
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
  } else if (status == done) {
    run.frames(o.frames);
  }
  watch.finish();
  if (o.snapshot && !writesvgfile(*o.snapshot, shown.last()) && status == done)
    status = complain("cannot write the snapshot " + *o.snapshot, cannotrun);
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
