// A front: how the player runs once the script has played (or at once without one). The
// frames front runs --frames more frames; the console (a terminal, on Linux), the window and the
// presenter (Windows: the audience's program in one window, the presenter's view in another)
// run frames in real time and send each key to the main scene. Which one runs is chosen at run
// time from one table (choosefront); a platform without a console, a window or a presenter has a
// null front in its place, which says why it cannot run.
//
// A front hears every report of the run at its seat among the listeners (player/listeners.h),
// so that a live front can show what changed.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "player/drawing/drawnframes.h"
#include "player/front/holdback.h"
#include "player/observers/framemodel.h"
#include "player/pictures/picturefiles.h"
#include "player/run/session.h"
#include "player/script/commandline.h"

// What a front works with.
struct frontsetup {
  session& run;
  holdback& held;            // where the trace and the record listen, behind the live fronts
  const framemodel& shown;   // the last frame
  drawnframes* drawn;        // the frames drawn through the device; null without one
  picturefiles& pictures;    // where F2 writes
  double step = 1.0 / 60.0;  // the host clock's step and a live front's wall-clock pace
  long long frames = 0;      // the frames front's frames; the presenter's, 0 for no end
  bool labels = false;       // the scenes' labels asked for (--labels)
  int fullscreen = 0;        // the monitor the presenter's program covers; 0: a window
  std::string record;        // the record's file, for the title (empty: none)
  // Where the record is written, to tell at once when it cannot be (null: none).
  const std::ostream* recordout = nullptr;
  int firstline = 1;  // the line number of the front's first command
};

class front : public observer {
 public:
  void take(const record&) override {}
  // Whether this build has the front: false for the null front of a platform without it.
  virtual bool available() const { return true; }
  // What it is called in messages ("console").
  virtual const char* name() const = 0;
  // Whether it can run with the options; if not, error says why. The rules of every front
  // first (one front at a time, --frames only for a front that is not live), then its own.
  bool possible(const playeroptions& o, std::string& error) const;
  // Runs until it is done, the operator quits or a stop signal comes. False, with error, when
  // it cannot run or the run failed.
  virtual bool run(const frontsetup& s, std::string& error) = 0;
  // The signal that the run's end stands for (the console: SIGHUP when its terminal went
  // without one), or 0.
  virtual int endsignal() const { return 0; }
  // Writes the pictures of the script's command snapshot NAME: the frame (picturefiles), and
  // beside it what else the front shows (the presenter's view). False, with error, when one
  // cannot be written.
  virtual bool snapshot(const frontsetup& s, const std::string& name, std::string& error);

  // Whether it runs frames in real time, as the wall clock goes (then it shows how the run goes
  // itself, and no progress line is drawn).
  virtual bool live() const { return false; }
  // Whether a live front ends after --frames N frames (the presenter, so that it can run
  // unattended); the others refuse --frames.
  virtual bool endsafterframes() const { return false; }
  // Whether --labels puts the scenes' labels over the frame itself: not with the presenter,
  // whose view alone has them, so that the audience never sees them.
  virtual bool labelsoverframe() const { return true; }
  // How the account on standard output is told while it runs: as the run goes; behind the
  // holdback with the trace, its frames after the command they belong to (the window); or not
  // at all (the console, whose screen standard output is).
  enum class telling { asitgoes, heldback, none };
  virtual telling account() const { return telling::asitgoes; }

 protected:
  // Whether it can run with the options, by its own rules; if not, error says why.
  virtual bool fits(const playeroptions& o, std::string& error) const = 0;
};

// The front of a platform that has none of that kind: it cannot run, and says why.
class nullfront : public front {
 public:
  // name: the front's ("console"), a live one; missing: why it cannot run; note: the same for
  // --help; options: the rules of the options that the front itself would tell first, or null;
  // frames: whether the front ends after --frames N frames, so that --frames is no reason.
  using optionrules = bool (*)(const playeroptions& o, std::string& error);
  nullfront(const char* name, std::string missing, std::string note, optionrules options = nullptr,
            bool frames = false)
      : frontname(name),
        missing(std::move(missing)),
        helpnote(std::move(note)),
        rules(options),
        frames(frames) {}
  const char* name() const override { return frontname; }
  bool available() const override { return false; }
  bool live() const override { return true; }
  bool endsafterframes() const override { return frames; }
  bool run(const frontsetup&, std::string& error) override;
  const std::string& note() const { return helpnote; }

 protected:
  bool fits(const playeroptions& o, std::string& error) const override;

 private:
  const char* frontname;
  std::string missing, helpnote;
  optionrules rules;
  bool frames;
};

// The front that the options choose: the window with --window, the presenter with --presenter
// or with no arguments at all where the build has it (a double-click on the Windows program),
// the console with --console or with no SCRIPT when standard input is a terminal and the build
// has a console, else the frames front.
std::unique_ptr<front> choosefront(const playeroptions& o);

// The notes of --help on the fronts that this build lacks, one paragraph each.
std::string missingfronts();

// The fronts of this platform: the console, the window and the presenter (console/, window/),
// each a null front where the platform has none.
std::unique_ptr<front> makeconsole();
std::unique_ptr<front> makewindow();
std::unique_ptr<front> makepresenter();

// Writes the frame shown as the picture qem-frame-N (N its frame number) through the picture
// files, as F2 does at every live front; what became of it, for the front's note.
std::string writeframepicture(picturefiles& pictures, const framemodel& shown);
// What became of pictures written (paths, at least one), for a front's note: "picture
// qem-frame-7.png written in shots", "pictures a.png and b.png written in shots".
std::string writtennote(const std::vector<std::string>& paths);
