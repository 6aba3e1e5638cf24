// The readable account on standard output: step by step, what the operator would see and
// what changed. Frames that show the same screen as the one before are told as one run.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "player/run/observer.h"

class account : public observer {
 public:
  explicit account(std::ostream& out) : out(out) {}
  void stage(const std::string& what) override;
  void take(const record& r) override;
  void begin(const command& c, int line) override;
  void frame(int n, double clock) override;
  void event(const eventreport& e) override;
  void state(const scenestate& s) override;
  void finish() override;

  // A scene drawn: its label, and its look ("fx=... tx=...", empty when it has none).
  using drawnscene = std::pair<std::string, std::string>;

  // What a frame (or a render) showed. Lines are told apart by text scene, y and text, so
  // a line that only scrolls stays the same line.
  struct screen {
    std::map<std::tuple<std::string, int, std::string>, std::vector<int>> lines;  // -> xs
    std::vector<std::pair<std::string, std::string>> captions;                    // (text, scene)
    std::map<drawnscene, int> scenes;                                             // -> times drawn
    std::vector<std::string> textures;  // bound, sorted, once each
    bool drawn = false;
    bool sameview(const screen& other) const;
  };

 private:
  enum class steptype { none, stage, command, frame };
  // A shared setting that changed: its name and its values before and after, as told.
  struct change {
    std::string name, before, after;
  };

  void endstep();
  void endrun();
  void tellpending();
  void tellscreen(const screen& now);
  // Adds c to into, or moves on the after value of the change of that name.
  static void merge(std::vector<change>& into, const change& c);
  // The changes whose value is not what it was before, as "name=after" (or with before).
  static std::vector<std::string> changeitems(const std::vector<change>& list, bool withbefore);

  std::ostream& out;
  steptype step = steptype::none;
  int framenumber = 0;
  double frameclock = 0.0;

  screen collected;  // the current step's screen
  screen shown;      // the screen told last
  bool hasshown = false;
  std::vector<change> changes;     // since last told, in order of first change
  std::vector<std::string> execs;  // command strings sent since last told
  std::vector<std::pair<std::string, std::string>> declared;  // (name, class)
  std::map<std::string, std::string> settings;  // every shared setting's value, as told

  // A run of frames that showed the same screen.
  int runfirst = 0, runlast = 0;
  double runstart = 0.0, runend = 0.0;
  bool runscrolls = false;  // whether a line moved during the run
  std::vector<change> runchanges;
};
