/*
 * Supplies the steps from which trial-like scenes are put together: construction fills the parts
 * and enters the simulation, and each frame turns the knot and draws around the base render. The
 * key handler changes selection, switches and flip period; selection in turn shows in the caption
 * line and decides whether the restore step runs the flip timer. Class-wide state comes in as
 * arguments, so classes do not share it here.
 */
#include "common/trialparts.h"

#include <cmath>

#include "common/consume.h"
#include "common/flip.h"
#include "platform/winapi.h"
#include "qem/scenes.h"

void trialtitle(dxscene& scene) {
  scene.nparts = 12;
  scene.duration = 20;
  wsprintfA(scene.title, "dossier");
  // caption points into the scene's own title buffer, so a later write to title changes the
  // caption as well.
  scene.caption = scene.title;
}

void trialschedule(dxscene& scene, double delay) {
  scene.sim->passivate(&scene);
  scene.sim->schedule(&scene, delay);
  scene.end(20.0);
  scene.composed = 1;
}

void trialparts(dxscene& scene) {
  // parts[1]: the knot under "fx=red".
  auto* knot = new shader(new mesh("knot"), "fx=red");
  scene.parts[1] = knot;
  if (knot) {
    knot->translation(-3.0f, -2.0f, 0.0f);
    knot->scale(5.0f, 5.0f, 5.0f);
  }
  trialraven(scene);
  // parts[3]: the poser.
  auto* poser = new mesh("poser");
  scene.parts[3] = poser;
  if (poser) {
    poser->scale(1.5f, 1.5f, 1.5f);
    poser->rotation(0.0f, 1.0f, 0.0f, 1.57f);
  }
  // parts[4], parts[5]: new instances of the host's morph and casus text; parts[7]: the trio.
  if (dxscene* morph = scene.sc("qem/morph", nullptr))
    scene.parts[4] = morph->create("text=text/casus");
  // create gives this scene its own casus text, whereas the trio below is the registered scene
  // itself, shared with whoever else looks it up.
  if (dxscene* casus = scene.sc("text/casus", nullptr)) scene.parts[5] = casus->create(nullptr);
  scene.parts[7] = scene.sc("qem/trio", nullptr);
}

void trialraven(dxscene& scene) {
  scene.parts[2] = new mesh("yt");
  auto* raven = new shader(new mesh("raven"), "fx=blue");
  scene.parts[2] = raven;
  if (raven) {
    raven->translation(2.5f, -2.0f, -2.0f);
    raven->rotation(0.0f, -2.57f, 0.2f, 1.0f);
    raven->scale(0.9f, 0.9f, 0.9f);
  }
}

dxscene* trialmenudots() {
  // The cast relies on the entry being a dxscene; a missing entry gives null, which trialrender
  // passes over.
  auto* dots = static_cast<dxscene*>(dvscene::lookup("menu/dots"));
  return dots ? dots->parts[10] : nullptr;
}

namespace {

bool asked(dxscene& scene, const char* option) {
  return !option || scene.iopt(option, 0);
}

}  // namespace

int trialrender(dxscene& scene, dxscene* menudots, const char* name, const char* lineoption,
                const char* titleoption) {
  if (menudots) menudots->selection = 1;
  double t = dxscene::dxtime();
  // The axis moves with the clock while the angle stays 1.0: at t = 0 it is (0, 0, 1).
  if (scene.parts[1])
    scene.parts[1]->rotation(static_cast<float>(std::sin(t)), static_cast<float>(std::sin(t)),
                             static_cast<float>(std::cos(t)), 1.0f);
  scene.render_begin(scene.device);
  scene.device->SetTexture(0, scene.texture);
  // The qualified call bypasses virtual dispatch. A plain _render() would reach the derived
  // override, which calls this function again without end.
  int rendered = scene.dxscene::_render();
  if (asked(scene, lineoption)) {
    // Counted up from the bottom edge: a height of 768 puts the line at 568.
    int y = static_cast<int>(scene.height - 200.0);
    scene.message(100, y, dxscene::argb(255, 255, 120, 120),
                  dxscene::fm("%s [%d]", name, scene.selection));
  }
  if (asked(scene, titleoption)) scene.display(scene.caption);
  scene.render_end(scene.device);
  return rendered;
}

int trialrestore(dxscene& scene, float flipperiod, float& lastflip, bool& started) {
  // With another selection the timer is not even consulted, so it neither starts nor restarts.
  // Once started, it can be due at once when selection returns to 2.
  if (scene.selection != 2) return 0;
  if (flipdue(lastflip, started, flipperiod)) {
    if (dxscene* main = dxscene::_main(nullptr)) main->iopt("flip", 2);
  }
  return 0;
}

int trialhandle(dxscene& scene, float& flipperiod, const char* kind, const char* value) {
  // The event is consumed with or without Control; only the toggle of switch 0 needs it.
  if (dxscene::check(kind, value, "shift", "down")) {
    if (dxscene::_ctrl(-1)) scene.switches[0] = 1 - scene.switches[0];
    return consume(scene, kind, value);
  }
  if (dxscene::check(kind, value, "key", "a")) {
    if (dxscene::_ctrl(-1)) {
      // Switches 4 and 5 swap: with switch 4 at 0, it goes on, 5 goes off and the period becomes
      // 7.0; the next press reverses both and sets 12.0.
      if (scene.switches[4] == 0) {
        scene.switches[4] = 1;
        scene.switches[5] = 0;
        flipperiod = 7.0f;
      } else {
        scene.switches[4] = 0;
        scene.switches[5] = 1;
        flipperiod = 12.0f;
      }
    }
    return consume(scene, kind, value);
  }
  for (char digit = '0'; digit <= '9'; ++digit) {
    // check takes text, so the digit is given a terminator; "7" sets selection to 7.
    const char key[2] = {digit, '\0'};
    if (dxscene::check(kind, value, "key", key)) {
      scene.selection = digit - '0';
      return consume(scene, kind, value);
    }
  }
  // Qualified for the same reason as the base render: the derived handle leads back here.
  return scene.dxscene::handle(kind, value);
}
