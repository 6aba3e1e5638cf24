// qem-player: the headless host. Reads the command line, sets up the trace, the account, the
// record and the picture, starts the session, plays the script and then the extra frames or
// the console, writes the snapshot and ends the session.
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <memory>

#include "player/console/console.h"
#include "player/console/holdback.h"
#include "player/files/source.h"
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

namespace {

// Exit statuses.
constexpr int done = 0;
constexpr int cannotrun = 1;  // a plug-in, an entry, a scene, the catalogue, a file
constexpr int badinput = 2;   // an option or a script line

int complain(const std::string& what, int status) {
  std::cerr << "qem-player: " << what << '\n';
  return status;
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
    error = "cannot read the catalogue " + *o.catalog + ": ";
    filesource file;
    if (!file.open(*o.catalog)) {
      error += file.error();
      return false;
    }
    switch (readwhole(file, maxcatalogbytes, s.catalog)) {
      case wholeread::read:
        break;
      case wholeread::toolong:
        error += "it is longer than " + std::to_string(maxcatalogbytes) + " bytes";
        return false;
      case wholeread::failed:
        error += file.error();
        return false;
    }
    error.clear();
  }
  return true;
}

// Plays the script read from source; returns the exit status.
int play(session& run, scriptreader& script, const filesource& source) {
  command c;
  std::string error;
  while (script.next(c, error)) {
    if (!run.perform(c, script.linenumber(), error))
      return complain(script.name() + ":" + std::to_string(script.linenumber()) + ": " + error,
                      cannotrun);
  }
  switch (script.failed()) {
    case scriptreader::fault::none:
      break;
    case scriptreader::fault::badline:
      return complain(error, badinput);
    case scriptreader::fault::unreadable:
      return complain(error + ": " + source.error(), cannotrun);
  }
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
  playeroptions o;
  std::string error;
  if (!readcommandline(argc, argv, o, error))
    return complain(error + "\nTry 'qem-player --help'.", badinput);
  if (o.help) {
    std::cout << usage();
    return done;
  }
  bool live = o.console || (!o.script && isatty(STDIN_FILENO));
  if (live && !consolepossible(o, error))
    return complain(error + "\nTry 'qem-player --help'.", badinput);

  filesource scriptsource;  // standard input, unless the script is a file
  if (o.script && *o.script != "-" && !scriptsource.open(*o.script))
    return complain("cannot read the script " + *o.script + ": " + scriptsource.error(), cannotrun);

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
    std::istream in(&scriptsource);
    scriptreader script(in, *o.script == "-" ? "standard input" : *o.script);
    status = play(run, script, scriptsource);
    firstline = script.linenumber() + 1;
  }
  if (status == done && live) {
    if (!operatorconsole.run(run, firstline, error)) status = complain(error, cannotrun);
  } else if (status == done && !run.frames(o.frames)) {
    status = complain(
        "--frames " + std::to_string(o.frames) + ": the clock would pass the largest finite time",
        cannotrun);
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
