// What a frame (or a render) showed, as the account tells it, and how two such screens differ.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "lumo/record.h"

// A scene as the account names it: its label, and its look ("fx=... tx=...", empty when it has
// none).
struct shownscene {
  std::string label;
  std::string looks;
  auto operator<=>(const shownscene&) const = default;
};

struct screen {
  // Lines are told apart by text scene, y and text, so a line that only scrolls stays the same
  // line; each holds the xs it was drawn at.
  std::map<std::tuple<std::string, int, std::string>, std::vector<int>> lines;
  std::vector<std::pair<std::string, std::string>> captions;  // (text, scene)
  std::map<shownscene, int> scenes;                           // -> times drawn
  std::vector<std::string> textures;                          // bound, sorted, once each
  bool drawn = false;                                         // whether anything was drawn at all

  // Adds what a record shows; false for a record that shows nothing.
  bool take(const record& r);
  // The same lines (wherever they have scrolled to), captions, scenes and textures.
  bool sameview(const screen& other) const;
  bool samelines(const screen& other) const;
};

// The scenes of now: in full, every one drawn; else those that came (+), went (-), or came
// back under the same label with another look (~) since before.
std::vector<std::string> sceneitems(const screen& now, const screen& before, bool full);
