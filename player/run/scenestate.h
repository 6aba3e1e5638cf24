// The state of a scene, as the dump command writes it (the trace's "state" record and the
// account's state listing).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "qem/dxscene.h"

// A scene's text options, sorted by name.
using optionlist = std::vector<std::pair<std::string, std::string>>;

struct childstate {
  std::string key;
  std::optional<std::string> scene;  // the child's label; none for an empty entry
  int excluded = 0;
  optionlist options;
  float translation[3] = {};
  float scale[3] = {};
  float rotation[4] = {};
  float factor = 0.0f;
  int selection = 0;
};

struct scenestate {
  std::string scene;
  int selection = 0;
  int switches[12] = {};
  std::optional<std::string> parts[12];
  optionlist options;
  std::optional<std::string> focus;
  std::optional<std::string> current;
  std::optional<std::string> caption;
  std::string title;
  std::vector<childstate> children;  // in the order they were entered
};

scenestate capturestate(dxscene& scene);
