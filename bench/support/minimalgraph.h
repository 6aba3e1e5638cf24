// The least a frame's walk over a scene graph can do, for the minimal references: a plain graph
// of the same shape as a host scene's, with no options, names or records. Each node has twelve
// part slots, each with its switch, and its children; a node the host leaves out of the frame
// is marked so; a walk visits every slot and draws each node that is in at most once.
#pragma once

#include <memory>
#include <vector>

#include "qem/dxscene.h"

class minimalgraph {
 public:
  // The graph that a frame of scene draws, as it stands now.
  explicit minimalgraph(dxscene& scene);
  // One frame's walk; the number of nodes drawn.
  int walk();

 private:
  struct node {
    node* parts[12] = {};
    bool switches[12] = {};
    std::vector<node*> children;
    bool out = false;  // left out of the frame
    unsigned long pass = 0;
  };
  node* mirror(dxscene* scene);
  int draw(node& n);
  std::vector<std::unique_ptr<node>> nodes;  // each made on its own, as scenes are
  std::vector<std::pair<dxscene*, node*>> made;
  node* root = nullptr;
  unsigned long passes = 0;
};
