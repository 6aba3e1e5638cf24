// The flip timer of the trial, game and sample scenes: the first pass only starts it; after
// that it is due, and restarts, once more than period clock units have passed.
#pragma once

// Whether a flip is due. lastflip and started belong to the calling class and are shared by
// all its instances.
bool flipdue(float& lastflip, bool& started, float period);
