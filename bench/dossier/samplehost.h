// A sample dossier on the full content host, as the player runs it: the plug-in's own game
// and layout scenes registered where its loading finds them, the sample the main scene,
// loaded and past its first frame (which ran the start macro).
#pragma once

#include "dossier/sample/sample.h"
#include "support/contenthost.h"

// Declares the scenes of the plug-in that the sample's loading looks up, "dossier/game" and
// "scene/x", on a host with the full content, and clears the class-wide pointers that a
// former host left behind. Returns a new sample dossier, not yet loaded.
dossiersample* newsample();

class samplehost {
 public:
  explicit samplehost(benchmark::State& state);
  // Types each character of keys as a ("key", c) event.
  void type(const char* keys);
  contenthost host;
  dossiersample* sample = nullptr;
};
