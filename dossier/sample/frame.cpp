// The sample dossier's frame (walker drive, menu dots, turning knot, base rendering, status
// line and caption) and its periodic hook (the flip timer and the start macro).
#include <cmath>

#include "common/flip.h"
#include "dossier/sample/sample.h"

// A missing menu-dots scene or knot is skipped.
int dossiersample::_render() {
  if (walker && walking == 1) walker->handle("key", walkdir);
  if (menudots) menudots->selection = 1;
  if (parts[1]) {
    // The clock is read once for each term, the cosine term first.
    float z = static_cast<float>(std::cos(dxtime()));
    float x = static_cast<float>(std::sin(dxtime()));
    float y = static_cast<float>(std::sin(dxtime()));
    parts[1]->rotation(x, y, z, 1.0f);
  }
  render_begin(device);
  device->SetTexture(0, texture);
  int rendered = dxscene::_render();
  if (!ds("message:off", -1)) {
    int y = static_cast<int>(height - 200.0);
    message(100, y, argb(255, 255, 120, 120), fm("%s [%d] (%c) ", dossierlabel, selection, mode));
  }
  if (!ds("display:off", -1)) display(caption);
  render_end(device);
  return rendered;
}

int dossiersample::_restore() {
  float period = flipperiod;
  if (ds("alternate", -1)) {
    static float lastflip;
    static bool started = false;  // whether lastflip has been set
    if (flipdue(lastflip, started, period)) ds("flip", 1);
  }
  // The option is cleared before the macro runs, so that it runs once after each load.
  if (iopt("start", 0)) {
    opt("start", "0");
    execute("start");
  }
  return 0;
}
