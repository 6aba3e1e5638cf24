/*
 * Compares the parts of a scene with a table of expected rows, naming the slot or label in each
 * failure. Differing values are reported and the comparison goes on, but a missing part ends it.
 */
#include "support/placement.h"

#include <gtest/gtest.h>

void expectplacements(dxscene& scene, std::span<const placement> rows) {
  for (const placement& row : rows) {
    dxscene* part = scene.parts[row.slot];
    // This returns from the function before part is dereferenced; the calling test itself carries
    // on.
    ASSERT_NE(part, nullptr) << row.slot;
    EXPECT_STREQ(part->label(), row.label) << row.slot;
    for (int i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(part->place[i], row.place[i]) << row.label << " translation " << i;
      EXPECT_FLOAT_EQ(part->size[i], row.size[i]) << row.label << " scale " << i;
    }
    for (int i = 0; i < 4; ++i)
      EXPECT_FLOAT_EQ(part->turn[i], row.turn[i]) << row.label << " rotation " << i;
  }
}
