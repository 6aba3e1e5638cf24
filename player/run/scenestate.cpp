/*
 * Copies a scene into strings and numbers of its own, so the result can be kept while the scene
 * changes. capturestate reads the scene itself and uses the helpers for linked scenes, options and
 * children. Children are taken one level deep, so scenes that refer to each other cannot make it
 * loop.
 */
#include "player/run/scenestate.h"

#include <algorithm>
#include <cstring>

namespace {

// None for a null scene stays distinct from a scene whose label is empty.
std::optional<std::string> labelof(dxscene* scene) {
  if (!scene) return std::nullopt;
  return std::string(scene->label());
}

optionlist optionsof(const dxscene& scene) {
  const auto& texts = scene.options.texts;
  optionlist sorted;
  for (size_t i = 0; i < texts.size(); ++i)
    sorted.emplace_back(nametext(texts.nameat(i)), texts.valueat(i)->text);
  // Pairs compare by name, then by text, so the order does not depend on the table's.
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

childstate childof(const char* key, dxscene* child) {
  childstate c;
  c.key = key;
  c.scene = labelof(child);
  // An empty entry still keeps its key, with childstate's zeros for the rest.
  if (!child) return c;
  c.excluded = child->exclude();
  c.options = optionsof(*child);
  std::copy(std::begin(child->place), std::end(child->place), c.translation);
  std::copy(std::begin(child->size), std::end(child->size), c.scale);
  std::copy(std::begin(child->turn), std::end(child->turn), c.rotation);
  c.factor = child->factor;
  c.selection = child->selection;
  return c;
}

}  // namespace

scenestate capturestate(dxscene& scene) {
  scenestate s;
  s.scene = scene.label();
  s.selection = scene.selection;
  for (int i = 0; i < 12; ++i) {
    s.switches[i] = scene.switches[i];
    s.parts[i] = labelof(scene.parts[i]);
  }
  s.options = optionsof(scene);
  s.focus = labelof(scene.focus);
  s.current = labelof(scene.current);
  if (scene.caption) s.caption = std::string(scene.caption);
  // title is a fixed buffer that a scene may fill to the last byte.
  s.title.assign(scene.title, strnlen(scene.title, sizeof scene.title));
  for (size_t i = 0; i < scene.children.size(); ++i) {
    const auto& entry = scene.children.at(i);
    s.children.push_back(childof(entry.key, scene.children.valueat(i)));
  }
  return s;
}
