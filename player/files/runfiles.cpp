#include "player/files/runfiles.h"

#include <optional>

#include "player/platform/files.h"
#include "player/platform/streams.h"
#include "player/run/session.h"

namespace {

// A file the run reads or writes: what it is to the run, and its name.
struct namedfile {
  std::string what;
  std::string path;
};

// Whether writing one of the two would destroy the other: they are the same file, and not a
// device or a pipe (such as /dev/null), which may be read and written at once.
bool clash(const namedfile& a, const namedfile& b) {
  return samefile(a.path, b.path) && !isdevice(a.path) && !isdevice(b.path);
}

// The trace's file, unless the trace goes to standard output.
std::optional<std::string> tracefile(const playeroptions& o) {
  return o.trace && *o.trace != "-" ? o.trace : std::nullopt;
}

}  // namespace

bool distinctfiles(const playeroptions& o, const std::string& plugins, std::string& error) {
  std::vector<namedfile> inputs, outputs;
  if (o.script && *o.script != "-") inputs.push_back({"the script " + *o.script, *o.script});
  if (o.script && *o.script == "-" && standardinputpath())
    inputs.push_back({"standard input", standardinputpath()});
  if (o.catalog && *o.catalog != "none")
    inputs.push_back({"the catalogue " + *o.catalog, *o.catalog});
  for (const std::string& module : pluginfiles(plugins))
    inputs.push_back({"the plug-in " + module, module});
  if (standardoutputpath() && regularfile(standardoutputpath()))
    outputs.push_back({"standard output", standardoutputpath()});
  if (auto trace = tracefile(o)) outputs.push_back({"the trace " + *trace, *trace});
  if (o.record) outputs.push_back({"the record " + *o.record, *o.record});
  if (o.snapshot) outputs.push_back({"the snapshot " + *o.snapshot, *o.snapshot});
  for (size_t i = 0; i < outputs.size(); ++i) {
    std::vector<namedfile> others(inputs);
    others.insert(others.end(), outputs.begin(), outputs.begin() + static_cast<long>(i));
    for (const namedfile& other : others)
      if (clash(outputs[i], other)) {
        error = outputs[i].what + " is the same file as " + other.what + "; nothing was written";
        return false;
      }
  }
  return true;
}

bool outputs::open(const playeroptions& o, std::string& error) {
  auto start = [&](outputfile& file, const std::optional<std::string>& path, const char* what) {
    if (!path || file.open(*path, error)) return true;
    error = std::string("cannot write the ") + what + " " + *path + ": " + error;
    return false;
  };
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
