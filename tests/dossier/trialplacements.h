// The trial scene's meshes as its constructor places them, before the first frame turns the
// knot: the game scene builds the same.
#pragma once

#include "support/placement.h"

inline constexpr placement trialplacements[] = {
    {1, "shader(fx=red):mesh:knot", {-3.0f, -2.0f, 0.0f}, {5.0f, 5.0f, 5.0f}, {0, 0, 0, 0}},
    {2,
     "shader(fx=blue):mesh:raven",
     {2.5f, -2.0f, -2.0f},
     {0.9f, 0.9f, 0.9f},
     {0.0f, -2.57f, 0.2f, 1.0f}},
    {3, "mesh:poser", {0, 0, 0}, {1.5f, 1.5f, 1.5f}, {0.0f, 1.0f, 0.0f, 1.57f}},
};
