// The stages of the field tests: each stage's set-up when "update" is raised, and the ramp
// that brings in the particle layers while the stage is 5.
#include <cmath>
#include <optional>

#include "panorama/fieldtest.h"

namespace {

struct stagerow {
  const char* command;           // for dossier::exec
  const char* bgcolor;           // the shared "bgcolor", or null to leave it
  std::optional<int> walkspeed;  // the shared "walk:speed"; stage 5 leaves it to the ramp
  bool startsramp;               // interval(now(), 150.0), then composed 0
};

// The rows of the stages 0 to 5, by selection; otherstage serves every other selection,
// negative ones included.
constexpr struct {
  int selection;
  stagerow row;
} stagetable[] = {
    {0, {"n:ran:p4:bgmhfw:3c:z", nullptr, 30, false}},
    {1, {"n:ran:p3:b0lwc:z", "(0,0,20)", 30, false}},
    {2, {"n:ran:b0glwc:p45:z", "(0,20,20)", 50, false}},
    {3, {"n:ran:brlwc:p1234567:z", "(30,0,0)", 100, false}},
    {4, {"n:ran:b0lwc:p123467:z", nullptr, 100, false}},
    {5, {"n:ran:bclw:z", nullptr, std::nullopt, true}},
};
constexpr stagerow otherstage = {"n:ran:b0lwc:p1234567:z", nullptr, 50, false};

const stagerow& stageof(int selection) {
  for (const auto& stage : stagetable)
    if (stage.selection == selection) return stage.row;
  return otherstage;
}

constexpr int rampstage = 5;
constexpr double ramplength = 150.0;

// The particle layers of the ramp, in the order they are tested, each shown once the
// elapsed part is strictly greater than its threshold.
struct ramplayer {
  double after;
  const char* name;
};
constexpr ramplayer ramplayers[] = {
    {0.1, "particles/1"}, {0.2, "particles/2"}, {0.3, "particles/4"},
    {0.4, "particles/3"}, {0.5, "particles/6"}, {0.6, "particles/5"},
};

int truncated(double value) {
  return static_cast<int>(std::trunc(value));
}

}  // namespace

void fieldtest::setupstage() {
  const stagerow& row = stageof(scene.selection);
  dossier::exec(row.command);
  if (row.startsramp) {
    scene.interval(dxscene::now(), ramplength);
    scene.composed = 0;
  }
  if (row.bgcolor) dxscene::cm("bgcolor", row.bgcolor);
  if (row.walkspeed) dxscene::ds("walk:speed", *row.walkspeed);
}

void fieldtest::ramp() {
  if (scene.selection != rampstage) return;
  // The elapsed part is single precision; the tests and the arithmetic below are done in
  // double precision on it.
  const float elapsed = scene.fraction();
  const double f = elapsed;

  for (const ramplayer& layer : ramplayers)
    if (f > layer.after)
      if (dxscene* particles = scene.lst(layer.name, nullptr)) particles->exclude(0);

  // The bound is five, not one: while f stays in [0, 1] the first form always applies.
  const char* bgcolor =
      f < 5.0 ? dxscene::fm("(%d,%d,%d)", truncated(f * 50), 0, truncated((1.1 - f) * 30))
              : dxscene::fm("(%d,%d,%d)", truncated(50 - f * 50), 0, 0);
  scene.opt("bgcolor", bgcolor);
  dxscene::cm("bgcolor", scene.opt("bgcolor", nullptr));

  dxscene::ds("walk:speed", truncated(f * 200 + 10));
}
