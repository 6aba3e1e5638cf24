// The sample dossier on an empty host and on the full one: every character in every mode,
// the named events, frames and periodic hooks, without a crash or an overflow.
#include <cstring>
#include <string>

#include "sample_fixture.h"

namespace {

using sampleemptyhost = samplefixture;

// Types every byte in every mode, then the named events in every mode, with frames and
// periodic hooks between the modes.
void everything(dossiersample* s) {
  const char* const named[][2] = {{"arrow", "up"},    {"arrow", "down"}, {"arrow", "left"},
                                  {"arrow", "right"}, {"stop", ""},      {"key", "space"},
                                  {"key", "back"},    {"key", "return"}, {"key", "tab"},
                                  {"shift", "down"},  {"key", ""},       {nullptr, nullptr}};
  for (int m = 0; m < 256; ++m) {
    for (int c = 0; c < 256; ++c) {
      s->mode = static_cast<char>(m);
      const char key[2] = {static_cast<char>(c), '\0'};
      s->handle("key", key);
      ASSERT_LT(std::strlen(dxscene::_key(nullptr)), static_cast<size_t>(dxscene::keylinesize));
      ASSERT_LE(s->historylen, 63);
    }
    for (const auto& event : named) {
      s->mode = static_cast<char>(m);
      s->handle(event[0], event[1]);
    }
    for (int ctrl : {0, 1}) {
      dxscene::_ctrl(ctrl);
      s->handle("arrow", "left");
      s->handle("key", "space");
    }
    dxscene::_ctrl(0);
    s->_render();
    s->_restore();
  }
}

TEST_F(sampleemptyhost, everycommandrunssoundlyonanemptyhost) {
  listen(nullptr);
  auto* s = new dossiersample(nullptr);
  EXPECT_EQ(s->_load(), 0);
  EXPECT_EQ(s->_restore(), 0);
  EXPECT_EQ(s->_render(), 0);
  everything(s);
  EXPECT_EQ(s->iopt("exec", 0), 0);
}

TEST_F(sampleemptyhost, everycommandrunssoundlyonthefullhost) {
  listen(nullptr);
  dossiersample* s = loaded();
  s->_restore();
  everything(s);
  EXPECT_EQ(s->iopt("exec", 0), 0);
}

TEST_F(sampleemptyhost, aframebeforeanyloadskipsthemenudots) {
  auto* s = new dossiersample(nullptr);
  s->parts[1] = nullptr;
  EXPECT_EQ(s->_render(), 0);
  EXPECT_EQ(records.of<messageof>().size(), 1u);
}

}  // namespace
