// What drawing costs on top of the plug-ins: one frame of the sample dossier as the player
// runs it (the clock moved on, the simulation, _restore and _render, the records gathered
// into the frame model), beside the same frame drawn through the host's Direct3D 9 device
// as well, waited for until the device has finished it (an event query), so that the time is
// the whole drawing's. The sample is loaded on the full content and past its start macro.
// Each figure is the median of several runs of many frames; the ratio of the two is what the
// drawing adds. Then the same with the presenter's view drawn from each frame as well (the frame
// copied and scaled into it, its lines), as the presenter draws every frame. Under wine the device
// is Mesa's software renderer: the figures say what drawing costs there, not on a graphics card.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "player/drawing/drawing.h"
#include "player/front/presentersource.h"
#include "player/front/presenterview.h"
#include "player/observers/framemodel.h"
#include "player/run/session.h"
#include "player/script/catalog.h"
#include "qem/host.h"

namespace {

constexpr int runs = 7;
constexpr int framesperrun = 200;

// Waits until the device has done everything asked of it so far.
void finished(IDirect3DDevice9* device) {
  IDirect3DQuery9* query = nullptr;
  if (FAILED(device->CreateQuery(D3DQUERYTYPE_EVENT, &query)) || !query) return;
  query->Issue(D3DISSUE_END);
  while (query->GetData(nullptr, 0, D3DGETDATA_FLUSH) == S_FALSE) {
  }
  query->Release();
}

// The median time of one frame, in microseconds.
template <class work>
double median(work&& frame) {
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < framesperrun; ++i) frame();
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    times.push_back(took.count() / framesperrun);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

std::string shown(double microseconds) {
  char text[32];
  if (microseconds >= 1000)
    std::snprintf(text, sizeof text, "%.2f ms", microseconds / 1000);
  else
    std::snprintf(text, sizeof text, "%.1f us", microseconds);
  return text;
}

}  // namespace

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
  run.finish();
  return 0;
}
