// Support for the sample dossier's tests: stand-ins for the plug-in's game and layout scenes,
// a walker that logs its events, and a fixture that builds and loads sample dossiers.
#pragma once

#include <string>
#include <vector>

#include "dossier/sample/sample.h"
#include "support/hostfixture.h"

// A scene that logs every event it is given ("kind value") and every frame it is drawn in
// ("render"): the walker and lecture of the tests.
class eventlog : public dxscene {
 public:
  int handle(const char* kind, const char* value) override;
  int _render() override;
  std::vector<std::string> events;
};

// Stands in for the layout scene "scene/x": each instance has one panel, in parts[0].
class layoutstandin : public dxscene {
 public:
  dxscene* create(const char* options) override;
};

// A sample dossier whose handler logs the macro depth ("exec") and value of every event it is
// given before it handles it.
class spiedsample : public dossiersample {
 public:
  spiedsample() : dossiersample(nullptr) {}
  int handle(const char* kind, const char* value) override;
  std::vector<int> depths;
  std::string values;
};

class samplefixture : public hostfixture {
 protected:
  void SetUp() override;
  // Declares the host's full content and the stand-ins for "dossier/game" (an eventlog, kept
  // in game) and "scene/x".
  void declarecontent();
  // A sample dossier built on the full content and loaded.
  dossiersample* loaded();
  // The same on a fresh host, for one row of a table.
  dossiersample* freshloaded();
  // One ("key", c) event for each character of keys.
  static void type(dxscene* scene, const char* keys);
  static int flag(const char* name) { return dxscene::ds(name, -1); }
  // A shared text, or "(unset)".
  static std::string text(const char* name);
  // A text option of a scene, or "(unset)".
  static std::string option(dxscene* scene, const char* name);
  // The keys of the children that are shown, in the order they were entered.
  static std::vector<std::string> shown(dxscene* scene);
  // The shared integers and texts written since the records were cleared, in order, as
  // "name=value", without the meta texts that every event publishes.
  std::vector<std::string> writes() const;
  eventlog* game = nullptr;
};
