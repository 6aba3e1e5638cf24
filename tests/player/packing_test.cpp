// A front's rows: items laid out two blanks apart, the rest counted.
#include "player/front/packing.h"

#include <gtest/gtest.h>

namespace {

using lines = std::vector<std::string>;

TEST(packed, fillsrowsandcountswhatdoesnotfit) {
  lines items{"drawn:", "dossier/sample", "mesh:knot[tx=a]", "qem/trio", "qem/water"};
  EXPECT_EQ(packed(items, 40, 2),
            (lines{"drawn:  dossier/sample  mesh:knot[tx=a]", "qem/trio  qem/water"}));
  EXPECT_EQ(packed(items, 40, 1), (lines{"drawn:  dossier/sample  +3 more"}));
  EXPECT_EQ(packed(items, 24, 1), (lines{"drawn:  +4 more"}));
  EXPECT_EQ(packed({"a-very-long-item"}, 6, 1), (lines{"a-very"}));
  EXPECT_EQ(packed({}, 10, 2), (lines{""}));
}

}  // namespace
