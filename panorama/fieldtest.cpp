// Construction, loading, restore and event handling of the field tests.
#include "panorama/fieldtest.h"

#include "common/trialparts.h"
#include "lumo/handler.h"
#include "platform/winapi.h"

fieldtest::fieldtest(panorama& scene, const fieldtwin& twin) : scene(scene), twin(twin) {
  scene.nparts = 12;
  dossier::ch(nullptr);
  scene.duration = 20;
  wsprintfA(scene.title, "dossier");
  scene.caption = scene.title;
  // The first activation comes 20 time units after construction.
  trialschedule(scene, 20.0);
}

int fieldtest::load() {
  // The twin's default texts, under the names that keep the load-time texts.
  scene.opt(headtext.kept, twin.head);
  scene.opt(scroll1text.kept, twin.line1);
  scene.opt(scroll2text.kept, twin.line2);

  // The base enters the particle layers and slide sets that the host has.
  const int loaded = scene.panorama::_load();

  // Each slide set found: its slides hidden, the set itself shown, its movie number shared.
  for (const fieldslides& set : twin.slides) {
    dxscene* slides = scene.lst(set.name, nullptr);
    if (!slides) continue;
    slides->propagate("hide=1", -1);
    slides->exclude(0);
    dxscene::ds(dxscene::fm("movie:%d", set.movie), set.movie);
    slides->iopt("ds", set.movie);
  }

  scene.alpha = 255;
  scene.red = 125;
  scene.green = 125;
  scene.blue = 125;

  headx = 800;
  heady = 350;
  rightedge = 1024;
  scroll1x = rightedge;
  scroll1y = 550;
  speed1 = scene.iopt("speed:1", 0);
  scroll2x = rightedge;
  scroll2y = 600;
  speed2 = scene.iopt("speed:2", 0);
  firstframe = 1;

  // A given text, without its quotes, replaces the default; an unset one reads only.
  for (const fieldtext& text : {headtext, scroll1text, scroll2text})
    scene.opt(text.kept, handler::unquote(scene.opt(text.shown, nullptr)));
  // Then each shown text takes the kept one.
  for (const fieldtext& text : {headtext, scroll1text, scroll2text})
    scene.opt(text.shown, scene.opt(text.kept, nullptr));

  return loaded;
}

int fieldtest::restore() {
  const int restored = scene.panorama::_restore();
  for (const fieldslides& set : twin.slides)
    if (dxscene* slides = scene.lst(set.name, nullptr)) slides->exclude(0);
  return restored;
}

// Takes the two "amico" pairs without writing the key line; everything else goes to the
// dossier's own handling.
int fieldtest::handle(const char* kind, const char* value) {
  if (dxscene::check(kind, value, "amico", "down")) {
    if (!dxscene::_ctrl(-1)) return 0;
    scene.switches[0] = 1 - scene.switches[0];
    return scene.switches[0];
  }
  if (int taken = dxscene::check(kind, value, "amico", "a")) return taken;
  return scene.dossier::handle(kind, value);
}
