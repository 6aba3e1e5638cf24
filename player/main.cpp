// qem-player: the headless host. Reads the command line, refuses an output that is one of its
// inputs, opens its files, sets up the trace, the account, the record and the pictures,
// starts the session, plays the script and then the extra frames, the console or the window,
// writes the snapshot and the last picture, ends the session and puts the files in place; a
// stop signal ends it between two steps, and then the player ends with the signal.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <new>
#include <vector>

#include "player/console/console.h"
#include "player/files/runfiles.h"
#include "player/files/source.h"
#include "player/listeners.h"
#include "player/observers/text.h"
#include "player/pictures/svg.h"
#include "player/platform/signals.h"
#include "player/platform/streams.h"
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

// Tells what is wrong on the standard error stream; bytes from a script, a file or the command
// line that do not print are shown \xHH, so that none reaches the terminal raw.
int complain(const std::string& what, int status) {
  std::cerr << "qem-player: " << printablelines(what) << '\n';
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

// Plays the script read from source, up to its end or a stop signal; returns the exit status,
// and failure the message of a failure.
int play(session& run, scriptreader& script, const filesource& source, std::string& failure) {
  command c;
  std::string error;
  while (!stopsignal() && script.next(c, error)) {
    if (!run.perform(c, script.linenumber(), error)) {
      failure = script.name() + ":" + std::to_string(script.linenumber()) + ": " + error;
      return cannotrun;
    }
  }
  if (stopsignal()) return done;  // a read the signal broke off is no read error
  switch (script.failed()) {
    case scriptreader::fault::none:
      return done;
    case scriptreader::fault::badline:
      failure = error;
      return badinput;
    case scriptreader::fault::unreadable:
      failure = error + ": " + source.error();
      return cannotrun;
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
  else if (!console::built || !isterminal(standardstream::input) ||
           !isterminal(standardstream::output))
    error = std::string(console::built
                            ? "the console needs a terminal on standard input and standard output"
                            : "the console needs a terminal, and this build has no console") +
            (o.script ? "; leave out --console to play the SCRIPT"
                      : "; give a SCRIPT (a file, or - for standard input)");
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

// Writes out what standard output holds; false, telling why, when it cannot be written.
bool flushstandardoutput() {
  errno = 0;
  std::cout.flush();
  if (std::fflush(stdout) == 0 && !std::ferror(stdout) && std::cout.good()) return true;
  complain(std::string("cannot write standard output") + (errno ? ": " : "") +
               (errno ? std::strerror(errno) : ""),
           cannotrun);
  return false;
}

// --help: the usage, and what this build leaves out.
int help() {
  std::cout << usage();
  if (!console::built)
    std::cout << "\nThis build has no console (the Windows build has no terminal front): give a "
                 "SCRIPT.\n";
  if (!windowbuilt)
    std::cout << "\nThis build has no window (the Linux build draws no frames): --window is the\n"
                 "Windows build's, and the pictures are SVG sketches.\n";
  return flushstandardoutput() ? done : cannotrun;
}

// The whole run; returns the exit status, or ends by the signal that stopped it.
int player(int argc, char** argv) {
  const closedstreams closed = plugclosedstandardstreams();
  binarystdio();  // the same bytes on every platform
  playeroptions o;
  std::string error;
  if (!readcommandline(argc, argv, o, error))
    return complain(error + "\nTry 'qem-player --help'.", badinput);
  if (closed.output) return complain("cannot write standard output: it is closed", cannotrun);
  if (o.help) return help();
  if (o.window && !windowpossible(o, error))
    return complain(error + "\nTry 'qem-player --help'.", badinput);
  bool live = !o.window &&
              (o.console || (console::built && !o.script && isterminal(standardstream::input)));
  if (live && !consolepossible(o, error))
    return complain(error + "\nTry 'qem-player --help'.", badinput);
  catchstopsignals();  // for the console too

  startup s;
  s.plugins = o.plugins ? *o.plugins : defaultpluginfolder();
  s.scene = o.scene;
  s.seed = o.seed;
  s.step = o.step;
  if (!distinctfiles(o, s.plugins, error)) return complain(error, badinput);

  filesource scriptsource;  // standard input, unless the script is a file
  if (o.script && *o.script == "-" && closed.input)
    return complain("cannot read standard input: it is closed", cannotrun);
  if (o.script && *o.script != "-" && !scriptsource.open(*o.script))
    return complain("cannot read the script " + *o.script + ": " + scriptsource.error(), cannotrun);
  if (!catalogue(o, s, error)) return complain(error, cannotrun);
  outputs files;
  if (!files.open(o, error)) return complain(error, cannotrun);
  tellcrashes(files.crashnote());

  // Without a display there is no Direct3D device on Windows: the run goes on all the same
  // and records the same.
  if (const char* why = host::opendevice())
    std::cerr << "qem-player: " << why << "; running without a Direct3D device\n";

  listeners heard(o, files, live);
  if (!heard.pictures->makefolder(error)) return complain(error, cannotrun);

  session run(heard.all());
  picturefiles& pictures = *heard.pictures;
  run.snapshots(
      [&](const std::string& name, std::string& problem) { return pictures.write(name, problem); });
  int status = done;
  int firstline = 1;
  std::string failure;  // told when the account and the progress line are done
  if (!run.start(s, failure)) {
    status = cannotrun;
  } else if (o.script) {
    std::istream in(&scriptsource);
    scriptreader script(in, *o.script == "-" ? "standard input" : *o.script);
    status = play(run, script, scriptsource, failure);
    firstline = script.linenumber() + 1;
  }
  // Stopped by a signal: no front and no more frames; the files are written as they stand.
  if (status == done && !stopsignal()) {
    if (live) {
      status = heard.operatorconsole->run(run, firstline, failure) ? done : cannotrun;
    } else if (o.window) {
      windowfront front{
          heard.held, heard.drawn.get(),     pictures,
          o.step,     o.record.value_or(""), o.record ? &files.record.stream() : nullptr};
      status = runwindow(run, front, firstline, failure) ? done : cannotrun;
    } else if (!run.frames(o.frames)) {
      failure =
          "--frames " + std::to_string(o.frames) + ": the clock would pass the largest finite time";
      status = cannotrun;
    }
  }
  heard.all().finish();
  if (!failure.empty()) complain(failure, status);
  if (o.snapshot) writesvg(files.snapshot.stream(), heard.shown.last());
  if (o.png && !pictures.write("last", error)) {
    complain(error, cannotrun);
    if (status == done) status = cannotrun;
  }
  run.finish();
  std::vector<std::string> failures;
  if (!files.commit(o, failures) && status == done) status = cannotrun;
  for (const std::string& f : failures) complain(f, cannotrun);
  if (!flushstandardoutput() && status == done) status = cannotrun;
  // A signal stopped the run or ended the console: the terminal is back and the files are
  // written; now end as the signal would have.
  if (int signal = stopsignal() ? stopsignal() : heard.operatorconsole->caughtsignal())
    endbysignal(signal);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // An allocation that fails anywhere (the plug-ins' entries leave theirs uncaught) ends the
  // run here; the files being written are dropped, and those that stood stay as they were.
  try {
    return player(argc, argv);
  } catch (const std::bad_alloc&) {
    return complain("out of memory: the run stopped, and no file it was writing was kept",
                    cannotrun);
  } catch (const std::exception& e) {
    return complain(std::string("the run stopped: ") + e.what(), cannotrun);
  }
}
