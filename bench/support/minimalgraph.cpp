/*
 * Copies a scene graph once, at construction, into plain nodes, then walks the copy and counts the
 * nodes drawn; later changes to the scene do not show.
 */
#include "support/minimalgraph.h"

#include <algorithm>

minimalgraph::minimalgraph(dxscene& scene) : root(mirror(&scene)) {}

minimalgraph::node* minimalgraph::mirror(dxscene* scene) {
  if (!scene) return nullptr;
  auto known =
      std::find_if(made.begin(), made.end(), [&](const auto& m) { return m.first == scene; });
  if (known != made.end()) return known->second;
  nodes.push_back(std::make_unique<node>());
  node* n = nodes.back().get();
  // Noted before the recursion, so a scene that reaches itself again gets this node instead of
  // recursing without end.
  made.emplace_back(scene, n);
  n->out = scene->leftout();
  for (int i = 0; i < 12; ++i) {
    n->parts[i] = mirror(scene->parts[i]);
    n->switches[i] = scene->switches[i] != 0;
  }
  for (size_t i = 0; i < scene->children.size(); ++i)
    n->children.push_back(mirror(scene->children.valueat(i)));
  return n;
}

int minimalgraph::draw(node& n) {
  n.pass = passes;
  int drawn = 1;
  const auto each = [&](node* s) {
    if (s && !s->out && s->pass != passes) drawn += draw(*s);
  };
  for (int i = 0; i < 12; ++i)
    if (n.switches[i]) each(n.parts[i]);
  for (node* child : n.children) each(child);
  return drawn;
}

int minimalgraph::walk() {
  // A new number makes every node undrawn again without clearing any marks.
  ++passes;
  return draw(*root);
}
