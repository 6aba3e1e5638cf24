// The runtime's scene: a simulation event with options, a label and a place in the scene
// registry. The registry owns every scene; purge deletes them all.
#pragma once

#include <string>
#include <vector>

#include "lumo/event.h"
#include "lumo/options.h"
#include "platform/api.h"

class simulation;
class generator;

class LUMO_API dvscene : public event {
 public:
  dvscene();
  ~dvscene() override;

  // Records the declaration (null prototypes too) and lets later look-ups by name find the
  // prototype. A name declared twice keeps finding its first non-null prototype. An
  // unlabelled prototype takes the name as its label. Returns 1.
  static int declare(const char* name, void* prototype, int flags);
  // The first non-null prototype declared under name, or null.
  static dvscene* lookup(const char* name);
  // Applies blank-separated name=value items to the scene's text options; an item without
  // "=" sets its name to "1". Returns the number of items applied.
  virtual int process(const char* options);

  struct declaration {
    std::string name;
    dvscene* prototype;
  };
  static const std::vector<declaration>& declarations();

  // The host's one simulation and generator, which every scene's sim and gen point at.
  static simulation& hostsimulation();
  static generator& hostgenerator();

  // Forgets every declaration and deletes every scene still alive, then empties the
  // simulation. Scenes must have been made with new.
  static void purge();
  // The number of scenes alive.
  static size_t population();

  // The label that records and dumps show: the first name the scene was declared, found or
  // entered under, else its class name and a serial number.
  const char* label() {
    if (tag.empty()) makelabel();
    return tag.c_str();
  }
  // Gives the scene a label, unless it has one already.
  void name(const char* text);
  // The scene's class as the code names it ("dossiersample", "panorama").
  static std::string classname(const dvscene* scene);

  optionstore options;

 private:
  // Labels an unlabelled scene by its class name and a serial number.
  void makelabel();
  std::string tag;
  dvscene* previous = nullptr;  // the list of scenes alive, for purge
  dvscene* following = nullptr;
};
