// The shared settings changed lately, as the live fronts list them.
#include "player/front/recentsettings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using items = std::vector<std::string>;

TEST(recentsettings, eachnameoncewithitslatestvaluethenewestfirst) {
  recentsettings recent;
  recent.take(dsof<const char*>{"flip", 1});
  recent.take(cmof<const char*>{"overlay", "a\tb"});
  recent.take(cmof<const char*>{"hall", nullptr});
  recent.take(displayof<const char*>{"dossier/sample", "not a setting"});
  recent.take(dsof<const char*>{"flip", 0});
  recent.take(dsof<const char*>{nullptr, 7});
  recent.take(cmof<const char*>{nullptr, "v"});
  // A name that does not print is the same name each time it is set.
  recent.take(dsof<const char*>{"z\x01", 1});
  recent.take(dsof<const char*>{"z\x01", 2});
  EXPECT_EQ(recent.items(), (items{"z\\x01=2", "=v", "flip=0", "hall=null", "overlay=a\\x09b"}));
}

// The last 32 names are kept: a 33rd drops the oldest, and setting one of the 32 again drops
// none.
TEST(recentsettings, keepthelastthirtytwonames) {
  recentsettings recent;
  for (int i = 0; i < 32; ++i) recent.take(dsof<const char*>{std::to_string(i).c_str(), i});
  ASSERT_EQ(recent.items().size(), 32u);
  EXPECT_EQ(recent.items().back(), "0=0");
  recent.take(dsof<const char*>{"5", 50});
  EXPECT_EQ(recent.items().size(), 32u);
  EXPECT_EQ(recent.items().front(), "5=50");
  EXPECT_EQ(recent.items().back(), "0=0");
  recent.take(dsof<const char*>{"32", 32});
  EXPECT_EQ(recent.items().size(), 32u);
  EXPECT_EQ(recent.items().front(), "32=32");
  EXPECT_EQ(recent.items().back(), "1=1");
}

}  // namespace
