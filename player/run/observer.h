// What the run loop reports: the host's records (through listen), and the player's own
// steps, commands, frames, events and dumps. The trace writer and the account are observers.
#pragma once

#include <string>
#include <vector>

#include "lumo/record.h"
#include "player/run/scenestate.h"
#include "player/script/script.h"

struct eventreport {
  std::string kind;
  std::string value;
  int result = 0;
  std::string keyline;  // the key-line buffer after the event
};

class observer : public listener {
 public:
  // A step of start-up ("host content: ..."), before the records it causes.
  virtual void stage(const std::string&) {}
  // A command begins; line is its line in the script (or its number at a live front).
  virtual void begin(const command&, int) {}
  virtual void frame(int, double) {}
  // The frame command begun last ran only ran of its frames: a stop came before the rest.
  virtual void cut(long long) {}
  virtual void event(const eventreport&) {}
  virtual void state(const scenestate&) {}
  // The run is over: write out what is pending.
  virtual void finish() {}
};

// Hands every report to each of several observers, in order.
class observers : public observer {
 public:
  void add(observer& o) { list.push_back(&o); }
  // Puts o at place at of the order (0: the first to hear each report).
  void insert(size_t at, observer& o) { list.insert(list.begin() + static_cast<long>(at), &o); }
  void take(const record& r) override;
  void stage(const std::string& what) override;
  void begin(const command& c, int line) override;
  void frame(int n, double clock) override;
  void cut(long long ran) override;
  void event(const eventreport& e) override;
  void state(const scenestate& s) override;
  void finish() override;

 private:
  std::vector<observer*> list;
};
