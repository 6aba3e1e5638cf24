// qem-player: the headless host. Its steps: read the command line and choose the front, refuse
// an output that is one of its inputs, open its files, set up who listens, start the session,
// play the script, run the front (the extra frames, the console or the window), write the
// snapshot and the last picture, end the session and put the files in place; a stop signal
// ends it between two steps, and then the player ends with the signal.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <new>
#include <vector>

#include "player/files/runfiles.h"
#include "player/files/source.h"
#include "player/front/front.h"
#include "player/listeners.h"
#include "player/observers/text.h"
#include "player/pictures/svg.h"
#include "player/platform/commandline.h"
#include "player/platform/paths.h"
#include "player/platform/signals.h"
#include "player/platform/streams.h"
#include "player/run/modules.h"
#include "player/run/session.h"
#include "player/run/stops.h"
#include "player/script/catalog.h"
#include "player/script/commandline.h"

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

// The catalogue the options ask for, read with its files: the embedded one, none, or a file.
bool hostcontent(const playeroptions& o, startup& s, std::string& error) {
  if (!o.catalog) {
    s.catalogname = "the embedded catalogue";
    if (readdefaultcatalog(s.catalog, error)) return true;
    error = s.catalogname + ", " + error;
    return false;
  }
  if (*o.catalog == "none") {
    s.catalogname = "none (an empty host)";
    return true;
  }
  s.catalogname = "the catalogue " + *o.catalog;
  error = "cannot read the catalogue " + *o.catalog + ": ";
  filesource file;
  if (!file.open(*o.catalog)) {
    error += file.error();
    return false;
  }
  std::string text;
  switch (readwhole(file, maxcatalogbytes, text)) {
    case wholeread::read:
      break;
    case wholeread::toolong:
      error += "it is longer than " + std::to_string(maxcatalogbytes) + " bytes";
      return false;
    case wholeread::failed:
      error += file.error();
      return false;
  }
  // Its paths lead from its own folder.
  const std::string folder = nameof(pathof(*o.catalog).parent_path());
  if (readcatalog(text, folder.empty() ? "." : folder, s.catalog, error)) return true;
  error = s.catalogname + ", " + error;
  return false;
}

// What the session starts with.
startup startupof(const playeroptions& o) {
  startup s;
  s.plugins = o.plugins ? *o.plugins : defaultpluginfolder();
  s.scene = o.scene;
  s.seed = o.seed;
  s.step = o.step;
  return s;
}

// Plays the script read from source, up to its end or a stop signal; returns the exit status,
// and failure the message of a failure.
int play(session& run, scriptreader& script, const filesource& source, std::string& failure) {
  command c;
  std::string error;
  while (!stopping() && script.next(c, error)) {
    if (!run.perform(c, script.linenumber(), error)) {
      failure = script.name() + ":" + std::to_string(script.linenumber()) + ": " + error;
      return cannotrun;
    }
  }
  if (stopping()) return done;  // a read the stop broke off is no read error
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
  std::cout << usage() << missingfronts();
  return flushstandardoutput() ? done : cannotrun;
}

// The whole run; returns the exit status, or ends by the signal that stopped it.
int player(int argc, char** argv) {
  // The standard streams: a closed one plugged, the same bytes on every platform.
  const closedstreams closed = plugclosedstandardstreams();
  binarystdio();
  routestandardoutput();

  // The command line, and the front it chooses.
  playeroptions o;
  std::string error;
  if (!readcommandline(argc, argv, o, error))
    return complain(error + "\nTry 'qem-player --help'.", badinput);
  if (closed.output) return complain("cannot write standard output: it is closed", cannotrun);
  if (o.help) return help();
  std::unique_ptr<front> runs = choosefront(o);
  if (!runs->possible(o, error)) return complain(error + "\nTry 'qem-player --help'.", badinput);
  catchstopsignals();

  // The files: no output is an input or another output; the inputs read, the outputs opened.
  // Opening a pipe waits for its other end: a stop signal then ends the player by the signal,
  // since nothing was written yet.
  startup s = startupof(o);
  runfileset named(o, s.plugins);
  if (!named.distinct(error)) return complain(error, badinput);
  auto failed = [&](const std::string& what) {
    if (int signal = stopsignal()) endbysignal(signal);
    return complain(what, cannotrun);
  };
  filesource scriptsource;  // standard input, unless the script is a file
  if (o.script && *o.script == "-" && closed.input)
    return complain("cannot read standard input: it is closed", cannotrun);
  if (o.script && *o.script != "-" && !scriptsource.open(*o.script))
    return failed("cannot read the script " + *o.script + ": " + scriptsource.error());
  if (!hostcontent(o, s, error)) return failed(error);
  named.alsoreads(s.catalog.files);
  if (!named.distinct(error)) return complain(error, badinput);
  outputs files;
  if (!files.open(o, error)) return failed(error);
  tellcrashes(files.crashnote());

  // The device: without a display there is none on Windows, and the run goes on all the same
  // and records the same.
  if (const char* why = session::opendevice())
    std::cerr << "qem-player: " << why << "; running without a Direct3D device\n";

  // Who listens, and the session they listen to.
  listeners heard(o, files, *runs);
  if (!heard.pictures->makefolder(error)) return complain(error, cannotrun);
  session run(heard.all());
  picturefiles& pictures = *heard.pictures;
  pictures.guardedby([&](const std::string& path, std::string& problem) {
    return named.picturefree(path, problem);
  });
  frontsetup setup{run,
                   heard.held,
                   heard.shown,
                   heard.drawn.get(),
                   pictures,
                   o.step,
                   o.frames,
                   o.labels,
                   o.fullscreen,
                   o.record.value_or(""),
                   o.record ? &files.record.stream() : nullptr,
                   1};
  // The snapshot command's pictures: the frame's, and what else the front shows.
  run.snapshots([&](const std::string& name, std::string& problem) {
    return runs->snapshot(setup, name, problem);
  });

  // The run: start-up, the script, then the front. Stopped by a signal: no front, and the
  // files are written as they stand.
  int status = done;
  std::string failure;  // told when the account and the progress line are done
  const bool started = run.start(s, failure);
  for (const std::string& note : run.notes()) complain(note, done);
  if (!started) {
    status = cannotrun;
  } else if (o.script) {
    std::istream in(&scriptsource);
    scriptreader script(in, *o.script == "-" ? "standard input" : *o.script);
    status = play(run, script, scriptsource, failure);
    setup.firstline = script.linenumber() + 1;
  }
  if (pictures.refused()) status = badinput;
  if (status == done && !stopping() && !runs->run(setup, failure)) status = cannotrun;

  // The end: what is pending told, the pictures written, the session ended, the files put in
  // place. A run that could not start, or whose picture would have been one of its other
  // files, keeps the files that stood: nothing of it is written.
  const bool keeps = started && !pictures.refused();
  heard.all().finish();
  if (!failure.empty()) complain(failure, status);
  if (!brokenoutput().empty() && status == done) {
    status = cannotrun;
    complain("cannot write standard output: " + brokenoutput() + "; the run stopped", status);
  }
  if (keeps && o.snapshot) writesvg(files.snapshot.stream(), heard.shown.last());
  if (keeps && o.png && !pictures.write("last", error)) {
    complain(error, cannotrun);
    if (status == done) status = cannotrun;
  }
  run.finish();
  std::vector<std::string> failures;
  if (keeps && !files.commit(o, failures) && status == done) status = cannotrun;
  for (const std::string& f : failures) complain(f, cannotrun);
  if (brokenoutput().empty() && !flushstandardoutput() && status == done) status = cannotrun;
  // A signal stopped the run or ended the front: the terminal is back and the files are
  // written; now end as the signal would have.
  if (int signal = stopsignal() ? stopsignal() : runs->endsignal()) endbysignal(signal);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  utf8arguments arguments(argc, argv);  // on Windows from the wide command line
  // An allocation that fails anywhere (the plug-ins' entries leave theirs uncaught) ends the
  // run here; the files being written are dropped, and those that stood stay as they were.
  try {
    return player(arguments.count(), arguments.values());
  } catch (const std::bad_alloc&) {
    return complain("out of memory: the run stopped, and no file it was writing was kept",
                    cannotrun);
  } catch (const std::exception& e) {
    return complain(std::string("the run stopped: ") + e.what(), cannotrun);
  }
}
