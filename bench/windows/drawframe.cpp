// What drawing costs on top of the plug-ins: one frame of the sample dossier as the player
// runs it (the clock moved on, the simulation, _restore and _render, the records gathered
// into the frame model), beside the same frame drawn through the host's Direct3D 9 device
// as well, waited for until the device has finished it (an event query), so that the time is
// the whole drawing's. The sample is loaded on the full content and past its start macro.
// Each figure is the median of several runs of many frames; the ratio of the two is what the
// drawing adds. Then the same with the presenter's view drawn from each frame as well (the frame
// copied and scaled into it, its lines), as the presenter draws every frame. Last, what the
// frame's capture source costs, beside a minimal program that does the same upload
// (captureupload.h). Under wine the device is Mesa's software renderer: the figures say what
// drawing costs there, not on a graphics card.
#include <cstdio>
#include <string>

#include "bench/windows/captureupload.h"
#include "bench/windows/timing.h"
#include "player/drawing/drawing.h"
#include "player/front/presentersource.h"
#include "player/front/presenterview.h"
#include "player/observers/framemodel.h"
#include "player/run/session.h"
#include "player/script/catalog.h"
#include "qem/host.h"

int main() {
  if (const char* why = host::opendevice()) {
    std::fprintf(stderr, "drawframe: %s; it needs a Direct3D device (a display)\n", why);
    return 1;
  }
  std::string why;
  std::unique_ptr<drawing> device = makedrawing(why);
  if (!device) {
    std::fprintf(stderr, "drawframe: %s\n", why.c_str());
    return 1;
  }
  framemodel shown;
  presentersource source;
  observers watch;
  watch.add(shown);
  watch.add(source);
  session run(watch);
  startup s;
  s.plugins = QEM_PLUGIN_DIR;
  s.catalogname = "the embedded catalogue";
  if (!readdefaultcatalog(s.catalog, why) || !run.start(s, why)) {
    std::fprintf(stderr, "drawframe: %s\n", why.c_str());
    return 1;
  }
  run.frames(60);  // the start macro, and a second of the opening screen

  const double plain = median([&] { run.frames(1); });
  const double issued = median([&] {
    run.frames(1);
    device->draw(shown.last());
  });
  finished(host::drawingdevice());
  const double drawn = median([&] {
    run.frames(1);
    device->draw(shown.last());
    finished(host::drawingdevice());
  });
  const double presented = median([&] {
    run.frames(1);
    device->draw(shown.last());
    const presenterinfo info =
        source.info(shown.last(), scriptedtimes(session::clock(), s.step), "", "");
    device->drawpresenter(presenterlayout(info), shown.last(), false);
    finished(host::drawingdevice());
  });
  const capturefigures capture = timecaptures(host::drawingdevice(), shown.last(), s.step);
  std::printf(
      "One frame of the sample dossier after its start macro (%zu scenes drawn, %zu text "
      "line, %zu caption), the median of %d runs of %d frames:\n\n",
      shown.last().scenes.size(), shown.last().lines.size(), shown.last().captions.size(), runs,
      framesperrun);
  std::printf("| frame | time | ratio |\n|---|--:|--:|\n");
  std::printf("| not drawn (the plug-ins, the host, the frame model) | %s | 1 |\n",
              ::shown(plain).c_str());
  std::printf("| drawn through Direct3D 9, not waited for | %s | %.0f |\n", ::shown(issued).c_str(),
              issued / plain);
  std::printf("| drawn through Direct3D 9 and finished | %s | %.0f |\n", ::shown(drawn).c_str(),
              drawn / plain);
  std::printf("| drawn, the presenter's view from it, finished | %s | %.0f |\n",
              ::shown(presented).c_str(), presented / plain);
  std::printf(
      "\nThe capture source the frame shows, its pattern painted and uploaded, drawn once and "
      "finished, beside a minimal program with the same upload (the median of %d runs of %d "
      "frames each, side by side):\n\n",
      runs, framesperrun);
  std::printf("| capture source | time | ratio |\n|---|--:|--:|\n");
  std::printf("| the minimal program (a dynamic texture, the same pattern) | %s | 1 |\n",
              ::shown(capture.minimal).c_str());
  std::printf("| the drawing's | %s | %.2f |\n", ::shown(capture.drawing).c_str(), capture.ratio);
  run.finish();
  return 0;
}
