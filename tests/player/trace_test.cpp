// The trace writer: a draw record's line, with the depth that tells what it stands in.
#include "player/observers/trace.h"

#include <gtest/gtest.h>

#include <sstream>

#include "drawrecord.h"

namespace {

TEST(trace, writesadrawrecordwithitsdepth) {
  std::ostringstream out;
  tracewriter trace(out);
  trace.frame(3, 0.05);
  take(trace,
       {.scene = "mesh:raven", .depth = 2, .kind = scenekind::mesh, .mesh = "raven", .tx = "a"});
  EXPECT_EQ(out.str(),
            "{\"op\":\"frame\",\"n\":3,\"clock\":0.05}\n"
            "{\"op\":\"draw\",\"frame\":3,\"scene\":\"mesh:raven\",\"fx\":null,\"tx\":\"a\","
            "\"depth\":2}\n");
}

}  // namespace
