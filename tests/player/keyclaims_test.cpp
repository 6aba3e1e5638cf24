// The help's claims hold: every key that the help lists for a mode of the sample dossier, typed
// in that mode on the full host, makes the change that the help says, as the run's records and
// dumps show it. Each key starts from a fresh session, after the start macro has run and the
// scene has left its macro mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "player/front/modehelp.h"
#include "player/run/modules.h"
#include "player/run/session.h"
#include "player/script/catalog.h"
#include "player/script/scripttext.h"
#include "qem/host.h"

namespace {

// Keeps what the run reports.
class runlog : public observer {
 public:
  void take(const record& r) override { records.push_back(keep(r)); }
  void state(const scenestate& s) override { states.push_back(s); }
  std::vector<keptrecord> records;
  std::vector<scenestate> states;
};

// A key of a mode, and its row.
struct keycase {
  char mode, key;
  const keyrow* row;
};

class claimrun {
 public:
  claimrun() : run(log) {
    startup s;
    s.plugins = defaultpluginfolder();
    s.catalogname = "the embedded catalogue";
    std::string error;
    started = readdefaultcatalog(s.catalog, error) && run.start(s, error);
    EXPECT_TRUE(started) << error;
    perform("frame");  // the start macro
    perform("key n");  // out of its macro mode
  }
  ~claimrun() { run.finish(); }

  void perform(const std::string& line) {
    command c;
    std::string expected, error;
    ASSERT_EQ(readcommand(line, c, expected), lineread::command) << line << ": " << expected;
    ASSERT_TRUE(run.perform(c, ++number, error)) << line << ": " << error;
  }
  void type(char c) { perform("key " + scripttext(std::string(1, c))); }
  const scenestate& dump(const std::string& name = "") {
    perform(name.empty() ? "dump" : "dump " + name);
    return log.states.back();
  }

  runlog log;
  session run;
  bool started = false;
  int number = 0;
};

const childstate* childof(const scenestate& s, const std::string& key) {
  auto at = std::find_if(s.children.begin(), s.children.end(),
                         [&](const childstate& c) { return c.key == key; });
  return at == s.children.end() ? nullptr : &*at;
}

std::string optionof(const childstate& c, const std::string& name) {
  for (const auto& [n, v] : c.options)
    if (n == name) return v;
  return "";
}

// The values written to the shared integer or text name, in order.
std::vector<std::string> written(const std::vector<keptrecord>& records, const std::string& name) {
  std::vector<std::string> values;
  for (const keptrecord& r : records) {
    if (const auto* d = std::get_if<dsof<keptext>>(&r); d && d->name == name)
      values.push_back(std::to_string(d->value));
    if (const auto* c = std::get_if<cmof<keptext>>(&r); c && c->name == name)
      values.push_back(c->value.str());
  }
  return values;
}

size_t walks(const std::vector<keptrecord>& records) {
  return static_cast<size_t>(std::count_if(records.begin(), records.end(), [](const keptrecord& r) {
    return std::holds_alternative<walkof<keptext>>(r);
  }));
}

// Every key of every row of the help, in the modes of its row: for a texture row, one letter
// and one digit of the texture modes; for a "*" row, each key that the scene's alias table
// names for the mode and no other row lists.
std::vector<keycase> keycases() {
  claimrun aliases;  // to read the alias table
  std::vector<keycase> cases;
  for (const keyrow& row : keyrows()) {
    std::string modes = row.modes;
    if (modes.size() > 1) modes = "a7";
    for (char mode : modes) {
      if (std::string_view(row.keys) != "*") {
        for (const char* k = row.keys; *k; ++k) cases.push_back({mode, *k, &row});
        continue;
      }
      for (int c = '!'; c < 0x7f; ++c) {
        const char key = static_cast<char>(c);
        const bool listed = std::any_of(keyrows().begin(), keyrows().end(), [&](const keyrow& r) {
          return std::string_view(r.modes).find(mode) != std::string_view::npos &&
                 std::string_view(r.keys) != "*" &&
                 std::string_view(r.keys).find(key) != std::string_view::npos;
        });
        if (key == 'n' || key == ':' || key == ';' || listed) continue;
        if (session::alias(std::string(1, mode) + ":" + key)) cases.push_back({mode, key, &row});
      }
    }
  }
  return cases;
}

void PrintTo(const keycase& k, std::ostream* out) {
  *out << "mode " << k.mode << ", key " << k.key;
}

class helpclaims : public ::testing::TestWithParam<keycase> {};

TEST_P(helpclaims, holdwhenthekeyistyped) {
  const keycase& k = GetParam();
  claimrun r;
  ASSERT_TRUE(r.started);
  const keyrow& row = *k.row;
  const std::string name = claimname(row, k.key, session::alias);
  // What some claims need to show: a walker to walk, an overlay to copy.
  if (row.what == claim::walk) r.perform("key ngxn");
  if (row.what == claim::text && name.starts_with("overlay:")) r.perform("key noan");
  r.type(k.mode);
  const scenestate before = r.dump();
  r.perform("frame 3");
  const size_t walkingbefore = walks(r.log.records);
  r.log.records.clear();
  const double typedat = host::clock();
  r.type(k.key);
  r.perform("frame 3");
  const std::vector<keptrecord> records = r.log.records;
  const scenestate after = r.dump();
  const childstate* was = childof(before, name);
  const childstate* is = childof(after, name);
  switch (row.what) {
    case claim::flag:
    case claim::integer:
    case claim::text:
      EXPECT_FALSE(written(records, name).empty()) << "no write of " << name;
      break;
    case claim::child:
      if (!was) GTEST_SKIP() << "the host has no " << name << ": the key does nothing";
      EXPECT_NE(was->excluded, is->excluded) << name << " neither shown nor hidden";
      break;
    case claim::texture: {
      const std::string texture(1, k.mode);
      if (name.find('/') != std::string::npos && !was) {
        const scenestate registered = r.dump(name);
        EXPECT_NE(std::find(registered.options.begin(), registered.options.end(),
                            std::pair<std::string, std::string>("tx", texture)),
                  registered.options.end());
        break;
      }
      if (!was) GTEST_SKIP() << "the host has no " << name << ": the key does nothing";
      EXPECT_EQ(optionof(*is, "tx"), texture) << name;
      break;
    }
    case claim::effect:
      if (!was) GTEST_SKIP() << "the host has no " << name << ": the key does nothing";
      EXPECT_NE(optionof(*is, "fx"), optionof(*was, "fx")) << name << "'s effect unchanged";
      EXPECT_FALSE(optionof(*is, "fx").empty());
      break;
    case claim::restart: {
      if (!was) GTEST_SKIP() << "the host has no " << name << ": the key does nothing";
      dxscene* child = dxscene::_main(nullptr)->lst(name.c_str(), nullptr);
      ASSERT_NE(child, nullptr);
      EXPECT_EQ(child->runstart, typedat) << name << "'s timed run did not start again";
      EXPECT_EQ(child->runlength, 10.0);
      break;
    }
    case claim::macro: {
      // The key's own "meta:o", then one for each character that the macro replays (and for
      // each that a macro it runs replays).
      std::vector<std::string> told = written(records, "meta:o");
      std::string key = std::string(row.name).substr(1);  // an alias's key, "@c:%c"
      if (const size_t at = key.find("%c"); at != std::string::npos) key.replace(at, 2, 1, k.key);
      const bool defined =
          !std::string_view(row.name).starts_with('@') || session::alias(key).has_value();
      const std::string text = defined ? name : "";
      // In order, with the replays of the macros it runs in turn between them.
      size_t matched = 0;
      for (size_t i = 1; i < told.size() && matched < text.size(); ++i)
        if (told[i] == std::string(1, text[matched])) ++matched;
      EXPECT_EQ(matched, text.size()) << "the replay of " << text;
      if (!defined) {
        EXPECT_EQ(told.size(), 1u) << "an undefined macro replays nothing";
      }
      break;
    }
    case claim::alias: {
      r.log.records.clear();
      r.type('w');  // p mode's 'w' copies the alias "effect" into "wall:fx"
      EXPECT_EQ(written(r.log.records, "wall:fx"), std::vector<std::string>{row.value});
      break;
    }
    case claim::walk:
      EXPECT_NE(walkingbefore > 0, walks(records) > 0) << "walking neither started nor stopped";
      break;
    case claim::reset:
      for (const childstate& c : after.children) EXPECT_EQ(c.excluded, 1) << c.key;
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(cases, helpclaims, ::testing::ValuesIn(keycases()), [](const auto& info) {
  std::string name = "mode";
  for (char c : {info.param.mode, info.param.key})
    name += std::isalnum(static_cast<unsigned char>(c)) ? std::string(1, c)
                                                        : "x" + std::to_string(static_cast<int>(c));
  return name + "_" + std::to_string(info.index);
});

}  // namespace
