// The sample dossier's loading: the remaining part slots and every child that the commands
// address, then the start macro armed and every child hidden.
//
// Every scene that a step below uses without a test of its own is skipped when the host does
// not have it: the child or part is left out, so an empty host loads soundly.

#include "common/trialparts.h"
#include "dossier/sample/sample.h"
#include "qem/scenes.h"

namespace {

// The circles beside "circle": the one sphere under four more effects.
const struct {
  const char* key;
  const char* effect;
} circles[] = {{"circle1", "fx=color-blue"},
               {"circle2", "fx=color-red"},
               {"circle3", "fx=color-color"},
               {"circle4", "fx=color-mix"}};

// The children entered under a key with the scene that sc finds for a name, in order; a
// marked row also sets marked on the child.
const struct {
  const char* key;
  const char* name;
  bool marked;
} named[] = {
    {"trio", "qem/trio", false},     {"running", "anim/trio", false},
    {"help", "text/help", false},    {"knot", "dossier/knot", false},
    {"flag", "qem/flag", false},     {"morph", "qem/morph", false},
    {"water", "qem/water", false},   {"spectrum", "effect/spectrum", true},
    {"x", "x/seafloor", false},      {"dolphin", "qem/dolphin", false},
    {"game", "dossier/game", false},
};

// The lectures, ending with null.
const char* const lectures[] = {"imm",   "convergence", "standards", "retrieval", "environments",
                                "casus", "design",      "eca",       "awc",       "step",
                                "tam",   "qem",         nullptr};

// The numbered children that are registered scenes themselves ("scene:5" is made below).
const struct {
  const char* key;
  const char* name;
} numberedscenes[] = {{"scene:0", "scene/0"},
                      {"scene:1", "scene/1"},
                      {"scene:2", "scene/2"},
                      {"scene:3", "scene/3"},
                      {"scene:4", "scene/3x"}};

}  // namespace

int dossiersample::_load() {
  if (const char* start = cm("dossier(start)", nullptr)) eq("start", start);

  parts[6] = sc("qem/trio", nullptr);
  parts[7] = sc("anim/trio", nullptr);
  parts[8] = sc("effect/spectrum", nullptr);
  if (parts[8]) parts[8]->marked = 1;
  parts[10] = sc("qem/water", nullptr);
  parts[9] = sc("qem/flag", nullptr);

  iopt("start", 1);

  auto* sphere = new mesh("sphere");
  lst("circle", new shader(sphere, "fx=project-color"));
  if (dxscene* circle = lst("circle", nullptr)) {
    circle->translation(1.5f, 0.0f, 0.0f);
    circle->scale(0.3f, 0.3f, 0.3f);
  }
  for (const auto& circle : circles) lst(circle.key, new shader(sphere, circle.effect));

  // The slides of the text child are the video, also kept as the pointer option "slides".
  dxscene* text = lst("text", nullptr);
  if (dxscene* slides = text ? text->sc("slides", nullptr) : nullptr) {
    popt("slides", slides);
    lst("video", slides);
    slides->iopt("tx", 5);
  }

  if (dxscene* wave = sc("lecture/wave", nullptr)) {
    wave->iopt("tx", 5);
    lst("under", wave);
  }

  dxscene* three = sc("scene/3", nullptr);
  if (dxscene* back = three ? three->create(nullptr) : nullptr) {
    lst("back", back);
    back->iopt("tx", 5);
  }

  for (const auto& row : named) {
    if (dxscene* found = sc(row.name, nullptr)) {
      lst(row.key, found);
      if (row.marked) found->marked = 1;
    }
  }

  // Each lecture enters what the host has of it: the lecture, a new instance of its text
  // (scheduled at once) and that instance's slides.
  for (const char* const* lecture = lectures; *lecture; ++lecture) {
    const char* l = fm("lecture/%s", *lecture);
    const char* t = fm("text/%s", *lecture);
    const char* s = fm("slides/%s", *lecture);
    if (dxscene* found = sc(l, nullptr)) lst(l, found);
    if (dxscene* found = sc(t, nullptr)) lst(t, found->create(nullptr));
    if (dxscene* textchild = lst(t, nullptr)) {
      sim->schedule(textchild, 0.0);
      if (dxscene* slides = textchild->sc("slides", nullptr)) lst(s, slides);
    }
    if (dxscene* slides = lst(s, nullptr)) slides->opt("tx", "a");
  }

  for (const auto& row : numberedscenes)
    if (dxscene* found = sc(row.name, nullptr)) lst(row.key, found);
  dxscene* layout = sc("scene/x", nullptr);
  if (dxscene* five = layout ? layout->create(nullptr) : nullptr) lst("scene:5", five);

  listed = 1;

  menudots = trialmenudots();
  if (menudots) lst("dolphin", menudots);

  execute("nran");
  return dxscene::init(device);
}
