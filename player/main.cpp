// qem-player: the headless host. Reads the command line, sets up the trace and the account,
// starts the session, plays the script and the extra frames, and ends the session.
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "player/account.h"
#include "player/catalog.h"
#include "player/commandline.h"
#include "player/modules.h"
#include "player/session.h"
#include "player/trace.h"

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
  if (o.console || (!o.script && isatty(STDIN_FILENO)))
    return complain(
        "the interactive console is not part of this build yet; give a SCRIPT (a file, or - "
        "for standard input)\nTry 'qem-player --help'.",
        badinput);

  std::ifstream scriptfile;
  if (o.script && *o.script != "-") {
    scriptfile.open(*o.script);
    if (!scriptfile) return complain("cannot read the script " + *o.script, cannotrun);
  }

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
  std::ostream* traceout = nullptr;
  if (o.trace) traceout = tracetostdout ? &std::cout : &tracefile;
  observers watch;
  std::unique_ptr<tracewriter> trace;
  if (traceout) {
    trace = std::make_unique<tracewriter>(*traceout);
    watch.add(*trace);
  }
  std::unique_ptr<account> told;
  if (!tracetostdout) {
    told = std::make_unique<account>(std::cout);
    watch.add(*told);
  }

  session run(watch);
  int status = done;
  if (!run.start(s, error)) {
    status = complain(error, cannotrun);
  } else if (o.script) {
    bool fromstdin = *o.script == "-";
    std::istream& in = fromstdin ? std::cin : static_cast<std::istream&>(scriptfile);
    scriptreader script(in, fromstdin ? "standard input" : *o.script);
    status = play(run, script);
  }
  if (status == done) run.frames(o.frames);
  watch.finish();
  run.finish();
  if (traceout && !traceout->good())
    return complain("cannot write the trace " + *o.trace, cannotrun);
  return status;
}
