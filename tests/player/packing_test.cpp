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

// Rows filled to their last column and one short of it: two items two blanks apart take
// exactly their lengths and two columns, as does the count after them.
TEST(packed, fillsarowtoitslastcolumnandnofurther) {
  struct rowcase {
    lines items;
    size_t width, rows;
    lines laid;
  };
  const rowcase cases[] = {
      {{"ab", "cd"}, 6, 2, {"ab  cd"}},
      {{"ab", "cd"}, 5, 2, {"ab", "cd"}},
      {{"ab", "cd", "ef"}, 10, 1, {"ab  cd  ef"}},
      {{"ab", "cd", "ef"}, 9, 2, {"ab  cd", "ef"}},
      {{"ab", "cdefghijk"}, 11, 1, {"ab  +1 more"}},
      {{"ab", "cdefghijk"}, 10, 1, {"+2 more"}},
      // Not even the count fits: every item is taken back and the count stands alone.
      {{"abc", "def"}, 3, 1, {"+2 more"}},
  };
  for (const rowcase& c : cases)
    EXPECT_EQ(packed(c.items, c.width, c.rows), c.laid) << c.width << " columns";
}

}  // namespace
