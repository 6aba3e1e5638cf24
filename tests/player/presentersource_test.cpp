// What the presenter's view tells, from a run of the sample dossier: the mode a key has just
// chosen with its keys, the status line of the last frame, the settings changed, the host
// clock's times in a scripted run, and whether the record is written.
#include "player/front/presentersource.h"

#include <gtest/gtest.h>

#include "player/run/session.h"
#include "player/script/catalog.h"

namespace {

class presenterrun : public ::testing::Test {
 protected:
  void SetUp() override {
    watch.add(shown);
    watch.add(source);
    startup s;
    s.plugins = defaultpluginfolder();
    s.catalogname = "the embedded catalogue";
    std::string error;
    ASSERT_TRUE(readdefaultcatalog(s.catalog, error) && run.start(s, error)) << error;
  }
  void TearDown() override { run.finish(); }
  void perform(const std::string& line) {
    command c;
    std::string expected, error;
    ASSERT_EQ(readcommand(line, c, expected), lineread::command) << line << ": " << expected;
    ASSERT_TRUE(run.perform(c, ++number, error)) << line << ": " << error;
  }
  presenterinfo info(const std::string& record = "") const {
    return source.info(shown.last(), scriptedtimes(session::clock(), 1.0 / 60), record, "");
  }
  framemodel shown;
  presentersource source;
  observers watch;
  session run{watch};
  int number = 0;
};

TEST_F(presenterrun, showsthemodethatakeyhasjustchosen) {
  perform("frame 60");  // the start macro leaves the scene in mode c
  perform("key n");
  EXPECT_EQ(info().help.front(), "no mode: a character chooses one");
  perform("key x");  // no frame since: what the scene published tells the mode
  EXPECT_EQ(info().help.front(), "mode x: show or hide a child");
  perform("key w");
  EXPECT_EQ(info().help.front(), "mode x: show or hide a child");
  perform("event key space");
  EXPECT_EQ(info().help.front(), "no mode: a character chooses one");
  perform("key t");
  perform("event arrow up");  // a named key chooses nothing
  EXPECT_EQ(info().help.front(), "mode t: text");
}

TEST_F(presenterrun, tellsthestatuslinethesettingsandthehostclockstimes) {
  perform("frame 60");
  perform("key nx");
  perform("frame 30");
  const presenterinfo i = info();
  EXPECT_EQ(i.status, "dossier [0] (x) ");
  EXPECT_EQ(i.keyline, "key: x");
  ASSERT_FALSE(i.changed.empty());
  EXPECT_EQ(i.changed.front(), "meta:c=:");  // as 'x' found the scene, the newest
  EXPECT_DOUBLE_EQ(i.elapsed, 1.5);
  EXPECT_EQ(i.clock, "00:00:01");
  EXPECT_DOUBLE_EQ(i.rate, 60);
  EXPECT_EQ(i.dropped, 0);
  EXPECT_EQ(i.record, "not recording");
  EXPECT_EQ(info("recording to talk.play").record, "recording to talk.play");
}

TEST(presentertimes, ofascriptedrunarethehostclocks) {
  const presentertimes t = scriptedtimes(3725.5, 0.25);
  EXPECT_EQ(t.elapsed, 3725.5);
  EXPECT_EQ(t.timeofday, 3725.5);
  EXPECT_EQ(t.rate, 4);
  EXPECT_EQ(t.dropped, 0);
  EXPECT_EQ(scriptedtimes(1, 0).rate, 0) << "--step 0 runs frames without time";
}

}  // namespace
