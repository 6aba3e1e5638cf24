// The reschedule callback that the trial, game and sample scenes answer their simulation
// event with: the scene takes itself out of its simulation and comes back after an
// exponentially distributed delay of mean 5.0. Returns 0.
#pragma once

#include "qem/dxscene.h"

int reschedule(dxscene& scene);
