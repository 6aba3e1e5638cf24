// The code that the trial scene shares with the scenes built like it (the game scene, its
// variant, and the sample dossier and field tests, which take some of its steps). Each class
// calls these steps in its own order, with its own class-wide state.
#pragma once

#include "qem/dxscene.h"

// Constructor: nparts 12, duration 20, the title "dossier" with the caption pointing at it.
void trialtitle(dxscene& scene);
// Constructor: into the simulation after delay (passivate, then schedule), end(20.0),
// composed 1.
void trialschedule(dxscene& scene, double delay);
// Constructor: the sub-scenes in parts 1, 2, 3, 4, 5 and 7 with their placements. A
// sub-scene that the host does not have stays null.
void trialparts(dxscene& scene);
// Constructor: parts[2], first the mesh "yt", replaced at once by the raven under "fx=blue"
// with its placement.
void trialraven(dxscene& scene);
// _load: the scene in parts[10] of the registry entry "menu/dots", or null.
dxscene* trialmenudots();
// _render: menu dots, the turning knot, render_begin, the texture, the base render, the
// caption line "NAME [selection]", the title, render_end. The caption line and the title are
// drawn only while the integer options lineoption and titleoption are non-zero, as read
// after the base render; a null option name means always. Returns the base render's value.
int trialrender(dxscene& scene, dxscene* menudots, const char* name, const char* lineoption,
                const char* titleoption);
// _restore: while selection is 2, raises the main scene's "flip" once per flipperiod.
int trialrestore(dxscene& scene, float flipperiod, float& lastflip, bool& started);
// handle: control + shift/down, control + "a" and the digits; anything else goes to the base
// handler.
int trialhandle(dxscene& scene, float& flipperiod, const char* kind, const char* value);
