/*
 * Collects the paths a run reads and writes, so that an overlap can be refused, and takes the
 * trace, record and snapshot from opening to commit. The constructor sorts the options' paths into
 * inputs, outputs and the last picture's names; alsoreads adds inputs, so it has to come before
 * the checks that should see them. distinct compares the whole set, picturefree one further path.
 * The outputs functions expect the same options at open and at commit.
 */
#include "player/files/runfiles.h"

#include <optional>

#include "player/platform/files.h"
#include "player/platform/paths.h"
#include "player/platform/streams.h"
#include "player/run/session.h"

namespace {

// Whether writing one of the two would destroy the other: they are the same file, and not a
// device or a pipe (such as /dev/null), which may be read and written at once.
bool clash(const std::string& a, const std::string& b) {
  return samefile(a, b) && !isdevice(a) && !isdevice(b);
}

// The trace's file, unless the trace goes to standard output.
std::optional<std::string> tracefile(const playeroptions& o) {
  return o.trace && *o.trace != "-" ? o.trace : std::nullopt;
}

}  // namespace

runfileset::runfileset(const playeroptions& o, const std::string& plugins) {
  if (o.script && *o.script != "-") inputs.push_back({"the script " + *o.script, *o.script});
  if (o.script && *o.script == "-" && standardinputpath())
    inputs.push_back({"standard input", standardinputpath()});
  if (o.catalog && *o.catalog != "none")
    inputs.push_back({"the catalogue " + *o.catalog, *o.catalog});
  for (const std::string& module : pluginfiles(plugins))
    inputs.push_back({"the plug-in " + module, module});
  // Standard output counts only when it is redirected to a regular file; a terminal or a pipe has
  // nothing to overwrite.
  if (standardoutputpath() && regularfile(standardoutputpath()))
    outputs.push_back({"standard output", standardoutputpath()});
  if (auto trace = tracefile(o)) outputs.push_back({"the trace " + *trace, *trace});
  if (o.record) outputs.push_back({"the record " + *o.record, *o.record});
  if (o.snapshot) outputs.push_back({"the snapshot " + *o.snapshot, *o.snapshot});
  // The last picture may be drawn (last.png) or sketched (last.svg): both are the run's, and
  // only a picture of the run may stand there.
  if (o.png)
    for (const char* ending : {".png", ".svg"}) {
      const std::string last = nameof(pathof(*o.png) / pathof(std::string("last") + ending));
      this->last.push_back({"the picture " + last, last});
    }
}

void runfileset::alsoreads(const std::vector<std::string>& content) {
  for (const std::string& file : content) inputs.push_back({"the catalogue's file " + file, file});
}

bool runfileset::distinct(std::string& error) const {
  std::vector<namedfile> written(outputs);
  written.insert(written.end(), last.begin(), last.end());
  for (size_t i = 0; i < written.size(); ++i) {
    std::vector<namedfile> others(inputs);
    // Each output meets the inputs and only the outputs before it, so every pair is compared once:
    // with a trace and a record, the record (i = 1) is compared with the trace, not the reverse.
    others.insert(others.end(), written.begin(), written.begin() + static_cast<long>(i));
    for (const namedfile& other : others)
      if (clash(written[i].path, other.path)) {
        error = written[i].what + " is the same file as " + other.what + "; nothing was written";
        return false;
      }
  }
  return true;
}

bool runfileset::picturefree(const std::string& path, std::string& error) const {
  // The last picture's two names are left out here, so a path equal to one of them passes.
  for (const auto* files : {&inputs, &outputs})
    for (const namedfile& file : *files)
      if (clash(path, file.path)) {
        error = "the picture " + path + " is the same file as " + file.what;
        return false;
      }
  return true;
}

bool outputs::open(const playeroptions& o, std::string& error) {
  auto start = [&](outputfile& file, const std::optional<std::string>& path, const char* what) {
    // An option that was not given counts as success. On failure error first holds the bare
    // reason, which the next statement wraps in the full message.
    if (!path || file.open(*path, error)) return true;
    error = std::string("cannot write the ") + what + " " + *path + ": " + error;
    return false;
  };
  // && stops at the first failure, so error keeps that file's message and the later files are not
  // opened.
  return start(trace, tracefile(o), "trace") && start(record, o.record, "record") &&
         start(snapshot, o.snapshot, "snapshot");
}

bool outputs::commit(const playeroptions& o, std::vector<std::string>& failures) {
  auto finish = [&](outputfile& file, const std::optional<std::string>& path, const char* what) {
    std::string why;
    if (!path || file.commit(why)) return true;
    failures.push_back(std::string("cannot write the ") + what + " " + *path + ": " + why);
    return false;
  };
  bool all = finish(trace, tracefile(o), "trace");
  // finish stands left of && so that it runs even after an earlier failure: one bad file does not
  // keep the others from being put in place.
  all = finish(record, o.record, "record") && all;
  return finish(snapshot, o.snapshot, "snapshot") && all;
}

std::string outputs::crashnote() const {
  std::string note;
  auto kept = [&](const outputfile& file, const char* what) {
    if (file.partial().empty()) return;
    note +=
        (note.empty() ? "" : "; ") + std::string("the ") + what + " so far is in " + file.partial();
  };
  kept(trace, "trace");
  kept(record, "record");
  return note.empty() ? "nothing was being written" : note;
}
