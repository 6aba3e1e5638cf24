/*
 * Plays a script in the player at most once for each drawnrun and hands out what the run left:
 * records, PNG frames and a sketch. The first call that needs the run starts it through played, so
 * ready, frame and sketch work in whatever order they are called. The free functions pick a record
 * and a number out of the trace, for tests to compare with the pictures.
 */
#include "windows/drawnrun.h"

#include <process.h>

#include <regex>

// Only stores its arguments, so a drawnrun can be a global without starting the player before the
// tests do.
drawnrun::drawnrun(std::string name, std::vector<std::string> options, std::string script,
                   bool sketched)
    : name(std::move(name)),
      options(std::move(options)),
      script(std::move(script)),
      sketched(sketched) {}

const playerrun& drawnrun::played() {
  // A failed run is kept as well, and is not tried again.
  if (run) return *run;
  // The process number keeps test processes running side by side out of each other's folder.
  folder = tempfile(name + std::to_string(_getpid()), "");
  std::error_code ignored;  // what an earlier process of the same number left
  std::filesystem::remove_all(folder, ignored);
  std::vector<std::string> args = options;
  for (const std::string& a :
       {std::string("--png"), folder.string(), std::string("--trace"), std::string("-")})
    args.push_back(a);
  if (sketched) {
    // Beside the folder, which the player makes only once it runs.
    sketchfile = tempfile(name + ".svg", "");
    args.push_back("--snapshot");
    args.push_back(sketchfile.string());
  }
  run = runplayer(args, script);
  return *run;
}

::testing::AssertionResult drawnrun::ready() {
  const playerrun& r = played();
  if (r.status != 0)
    return ::testing::AssertionFailure() << name << " ended with " << r.status << ": " << r.err;
  // Checked apart from the status, which is already known to be 0 here.
  if (r.err.find("no Direct3D device") != std::string::npos)
    return ::testing::AssertionFailure()
           << r.err << " (a display is needed: make test-windows runs Xvfb)";
  return ::testing::AssertionSuccess();
}

image drawnrun::frame(const std::string& picture) {
  played();
  image read;
  // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
  EXPECT_TRUE(readpng((folder / (picture + ".png")).string(), read)) << name << ": " << picture;
  EXPECT_EQ(read.width, 1024);
  EXPECT_EQ(read.height, 768);
  return read;
}

std::string drawnrun::sketch() {
  played();
  // Meaningful only for a run made with sketched true, since sketchfile is set only then.
  return readfile(sketchfile.string());
}

std::string lastbefore(const playerrun& run, const std::string& command, const std::string& op,
                       const std::string& field, const std::string& value) {
  std::string last;
  for (const std::string& line : run.lines()) {
    // The first command with this text ends the search; last is still empty if no record matched
    // before it.
    if (line.starts_with("{\"op\":\"command\"") && textfield(line, "text") == command) return last;
    if (line.starts_with("{\"op\":\"" + op + "\"") &&
        (field.empty() || textfield(line, field) == value))
      last = line;
  }
  // The command never came, so even records that matched are not returned.
  return "";
}

double numberfield(const std::string& line, const std::string& field) {
  std::smatch found;
  // Only a bare number matches: for the field x, "x":-1.5e2 gives -150, while a quoted value gives
  // 0, just as a missing field does.
  if (!std::regex_search(line, found,
                         std::regex("\"" + field + "\":(-?[0-9]+(\\.[0-9]+)?([eE][-+]?[0-9]+)?)")))
    return 0;
  return std::stod(found[1].str());
}
