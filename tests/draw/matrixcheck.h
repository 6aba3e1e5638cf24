// A matrix asserted whole: each of its sixteen elements near the expected one.
#pragma once

#include <gtest/gtest.h>

#include "draw/placement.h"

inline void expectmatrix(const matrix& got, const float (&expected)[4][4]) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(got.m[i][j], expected[i][j], 1e-6f) << i << "," << j;
}
