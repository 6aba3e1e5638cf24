// The report of a replay that differs from the live trace names the first differing line of
// each and shows the record around the command then running.
#include "tracediff.h"

#include <gtest/gtest.h>

namespace {

const std::string live =
    "{\"op\":\"command\",\"line\":1,\"text\":\"frame 2\"}\n"
    "{\"op\":\"frame\",\"n\":1,\"clock\":0.1}\n"
    "{\"op\":\"frame\",\"n\":2,\"clock\":0.2}\n"
    "{\"op\":\"command\",\"line\":5,\"text\":\"key a\"}\n"
    "{\"op\":\"event\",\"kind\":\"key\",\"value\":\"a\",\"result\":1,\"keyline\":\"a\"}\n";
const std::string record = "frame 2\n\n\n\nkey a\nframe 9\n\n\n\nkey b\n";

TEST(replaydifference, isemptyforthesametraces) {
  EXPECT_EQ(replaydifference(live, live, record), "");
}

TEST(replaydifference, namesthefirstdifferinglineandtherecordaroundit) {
  std::string replay = live;
  replay.replace(replay.find("\"result\":1"), 10, "\"result\":0");
  EXPECT_EQ(replaydifference(live, replay, record),
            "the live trace (5 lines) and the replay (5 lines) differ first at line 5:\n"
            "  live:   "
            "{\"op\":\"event\",\"kind\":\"key\",\"value\":\"a\",\"result\":1,\"keyline\":\"a\"}\n"
            "  replay: "
            "{\"op\":\"event\",\"kind\":\"key\",\"value\":\"a\",\"result\":0,\"keyline\":\"a\"}\n"
            "the record around line 5, the command then running:\n"
            "  2: \n  3: \n  4: \n> 5: key a\n  6: frame 9\n  7: \n  8: \n");
}

TEST(replaydifference, tellsatracethatendsfirst) {
  std::string shorter = live.substr(0, live.find("{\"op\":\"frame\",\"n\":2"));
  std::string told = replaydifference(live, shorter, record);
  EXPECT_NE(told.find("differ first at line 3:\n"), std::string::npos) << told;
  EXPECT_NE(told.find("  replay: (the trace has ended)\n"), std::string::npos) << told;
  EXPECT_NE(told.find("> 1: frame 2\n"), std::string::npos) << told;
}

}  // namespace
