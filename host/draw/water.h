// The water of the hall (the scene "qem/water") as the picture shows it, in the unit box of its
// pool's frame (stage.h, poolframe), the same wherever it is drawn: a translucent blue pool, the
// hall's reflection on it (a pale sheen from the pool's far edge that fades halfway down) and
// waves, bright lines across the pool that roll with the clock. "water:off" stills the waves
// (they stand as at clock 0) and "water:env:off" leaves out the reflection (world.h).
#pragma once

// The colours, each alpha, red, green and blue from 0 to 1 (times the scene's tint).
inline constexpr float poolcolour[4] = {0.55f, 0.10f, 0.35f, 0.80f};
inline constexpr float sheencolour[4] = {0.45f, 0.80f, 0.88f, 1.00f};
inline constexpr float wavecolour[4] = {0.75f, 0.65f, 0.90f, 1.00f};

// The reflection's lower edge, and the waves: how many, how thick (half, in the box's units).
inline constexpr float sheenbottom = 0.0f;
inline constexpr int wavecount = 3;
inline constexpr float wavethickness = 0.07f;

// The height (y from -1 to 1) of the index-th wave (0 the farthest, at the top) at x (-1 to 1);
// still: as at clock 0.
float waveheight(int wave, float x, double clock, bool still);
