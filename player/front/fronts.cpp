// The table of fronts, the frames front and the null front.
#include <filesystem>
#include <iterator>

#include "player/front/front.h"
#include "player/platform/files.h"
#include "player/platform/paths.h"
#include "player/platform/streams.h"

namespace {

// Runs --frames frames after the script.
class framesfront : public front {
 public:
  const char* name() const override { return "frames"; }
  bool run(const frontsetup& s, std::string& error) override {
    if (s.run.frames(s.frames)) return true;
    error =
        "--frames " + std::to_string(s.frames) + ": the clock would pass the largest finite time";
    return false;
  }

 protected:
  bool fits(const playeroptions&, std::string&) const override { return true; }
};

std::unique_ptr<front> makeframes() {
  return std::make_unique<framesfront>();
}

// The fronts in the order they are tried: the first whose rule the options meet runs, unless
// it may only run where the build has it (a console asked for by no option).
struct frontrow {
  bool (*chosen)(const playeroptions&);
  std::unique_ptr<front> (*make)();
  // True: a null front from make is passed over and the search goes on with the next row. False:
  // it is returned, so that its message tells why it cannot run.
  bool onlywhereavailable;
};

// Order decides when several rules hold. With no arguments and no presenter in the build, the
// fourth row is passed over; the console row then matches if no script is set and input is a
// terminal. The last row accepts whatever is left.
const frontrow fronts[] = {
    {[](const playeroptions& o) { return o.window; }, makewindow, false},
    {[](const playeroptions& o) { return o.presenter; }, makepresenter, false},
    {[](const playeroptions& o) { return o.console; }, makeconsole, false},
    {[](const playeroptions& o) { return o.noarguments; }, makepresenter, true},
    {[](const playeroptions& o) { return !o.script && isterminal(standardstream::input); },
     makeconsole, true},
    {[](const playeroptions&) { return true; }, makeframes, false},
};

}  // namespace

// The first broken rule sets error and drops to the return at the end; fits is asked only once the
// shared rules hold. A clash of options is thus told before a platform's lack of the front.
bool front::possible(const playeroptions& o, std::string& error) const {
  if (o.console && o.window)
    error = "the console and the window are two fronts; give --console or --window";
  else if (o.presenter && (o.console || o.window))
    error = std::string("the presenter is a front of its own, as the ") +
            (o.console ? "console" : "window") + " is; give --presenter or --" +
            (o.console ? "console" : "window");
  else if (o.fullscreen > 0 && !o.presenter)
    error = "--fullscreen N puts the presenter's program on monitor N; give --presenter too";
  else if (live() && !endsafterframes() && o.frames > 0)
    error = std::string("the ") + name() +
            " runs its frames in real time; --frames is for a script run (give " + nulldevice +
            " as the SCRIPT to run frames alone)";
  else
    return fits(o, error);
  return false;
}

// Fails in each case; only the message varies. The option rules speak first, so a mistake in the
// options is told ahead of the missing front.
bool nullfront::fits(const playeroptions& o, std::string& error) const {
  if (rules && !rules(o, error)) return false;
  error = missing + (o.script ? std::string("; leave out --") + frontname + " to play the SCRIPT"
                              : "; give a SCRIPT (a file, or - for standard input)");
  return false;
}

bool nullfront::run(const frontsetup&, std::string& error) {
  error = missing;
  return false;
}

std::unique_ptr<front> choosefront(const playeroptions& o) {
  for (const frontrow& row : fronts) {
    if (!row.chosen(o)) continue;
    // Made before it is asked, as available belongs to the object; a front passed over is
    // destroyed with this turn of the loop.
    std::unique_ptr<front> made = row.make();
    if (made->available() || !row.onlywhereavailable) return made;
  }
  return makeframes();
}

std::string missingfronts() {
  std::string notes;
  // Makes each front just to learn its type; one that is not a nullfront adds no note.
  for (auto make : {makeconsole, makewindow, makepresenter}) {
    const std::unique_ptr<front> made = make();
    if (const auto* missing = dynamic_cast<const nullfront*>(made.get()))
      notes += "\n" + missing->note() + "\n";
  }
  return notes;
}

bool front::snapshot(const frontsetup& s, const std::string& name, std::string& error) {
  return s.pictures.write(name, error).has_value();
}

// The result is a note either way: the summary of the path written, or the error text when the
// write failed.
std::string writeframepicture(picturefiles& pictures, const framemodel& shown) {
  std::string error;
  const auto written = pictures.write("qem-frame-" + std::to_string(shown.last().frame), error);
  return written ? writtennote({*written}) : error;
}

std::string writtennote(const std::vector<std::string>& paths) {
  // The files' names first, so that a narrow screen shows them.
  std::string names;
  // Three paths read "a, b and c": nothing before the first, " and " before the last, a comma
  // before those between.
  for (size_t i = 0; i < paths.size(); ++i)
    names += (i == 0                  ? ""
              : i + 1 == paths.size() ? " and "
                                      : ", ") +
             nameof(pathof(paths[i]).filename());
  // Taken from the first path alone, so paths must not be empty and should share one folder. A
  // bare file name has no parent, and the " in" part is left out.
  const std::string folder = nameof(pathof(paths.front()).parent_path());
  return (paths.size() == 1 ? "picture " : "pictures ") + names + " written" +
         (folder.empty() ? "" : " in " + folder);
}
