// The capture sources as the frame shows them: no camera here, so each capture's texture
// shows a moving pattern, bands that slide with the clock and a spot that circles, under the
// source's name.
#pragma once

// Repaints every capture source's texture for the frame at clock.
void paintcaptures(double clock);
