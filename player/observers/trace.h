// The trace: one JSON object per line, "op" first (player/README.md lists the records).
#pragma once

#include <ostream>

#include "player/observers/json.h"
#include "player/run/observer.h"

class tracewriter : public observer {
 public:
  explicit tracewriter(std::ostream& out) : out(out) {}
  void take(const record& r) override;
  void begin(const command& c, int line) override;
  void frame(int n, double clock) override;
  void event(const eventreport& e) override;
  void state(const scenestate& s) override;
  void finish() override;

 private:
  // Starts a record: {"op":OP
  jsonbuilder& open(const char* op);
  void write();
  std::ostream& out;
  jsonbuilder line;
  int framenumber = 0;  // the frame the host's records belong to (0 before the first)
};
