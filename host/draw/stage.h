// Where the host's content stands when the scenes give it no place of their own: its stage,
// the same for the SVG sketch and the drawn frame.
//
// The stage is the wall above the floor (x from -3.7 to 3.7, y from -0.65 to 1.95 in the
// picture's units). The cards, lectures, texts, slide sets, numbered scenes and menus that a
// frame shows there share it out in a grid in the order they were drawn: one stands in the
// middle, two side by side, three in a row, more in two or three rows, so that no two cover
// each other. A card is at most 3.2 units wide and 2.4 high (4 by 3), and keeps a margin in its
// cell. The water lies in the pool on the floor, and a particle layer swarms over the whole
// stage.
#pragma once

#include "draw/placement.h"
#include "lumo/record.h"

// Whether content of this face takes a place on the stage (when it has none of its own).
bool onstage(contentface face);

// The frame of the unit box of the index-th of count scenes on the stage. A count below one
// counts as one, and an index outside the count as the nearest in it.
matrix stagecell(int index, int count);

// The frame of the water's pool and of a particle layer's swarm.
matrix poolframe();
matrix swarmframe();
