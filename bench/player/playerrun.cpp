#include "player/playerrun.h"

#include <sstream>

#include "player/script/catalog.h"
#include "player/script/script.h"

playerrun::playerrun(benchmark::State& state, hearing hears, const char* script) {
  options.script.emplace("-");
  if (hears == hearing::traced) options.trace.emplace("/dev/null");
  std::string error;
  if (hears != hearing::nobody) {
    if (!files.open(options, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    runs = choosefront(options);
    heard = std::make_unique<listeners>(options, files, *runs);
    hearers.add(heard->all());
  }
  startup s;
  s.plugins = QEM_PLUGIN_DIR;
  s.catalogname = "the embedded catalogue";
  if (!readdefaultcatalog(s.catalog, error) || !run.start(s, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::istringstream text(script);
  scriptreader commands(text, "the benchmark's script");
  command c;
  while (commands.next(c, error)) {
    if (!run.perform(c, commands.linenumber(), error)) {
      state.SkipWithError(error.c_str());
      return;
    }
  }
  started = commands.failed() == scriptreader::fault::none;
  if (!started) state.SkipWithError(error.c_str());
}

playerrun::~playerrun() {
  hearers.finish();
  run.finish();
}
