// The host's own scene classes.
#include "qem/scenes.h"

#include "lumo/record.h"

dossier::dossier(const char* options) {
  process(options);
}
dxscene* dossier::create(const char* options) {
  return instance(new dossier(nullptr), options);
}
int dossier::ch(const char*) {
  return 0;
}

int dossier::exec(const char* commands) {
  if (!commands) return 0;
  if (recording()) emit(execof<const char*>{commands});
  for (const char* c = commands; *c; ++c) {
    dxscene* main = _main(nullptr);
    if (!main) break;
    const char key[2] = {*c, '\0'};
    main->handle("key", key);
  }
  return 0;
}

const char* const panorama::enters[] = {"particles/1",
                                        "particles/2",
                                        "particles/3",
                                        "particles/4",
                                        "particles/5",
                                        "particles/6",
                                        "slides/panorama/persons",
                                        "slides/panorama/things",
                                        "slides/panorama/places",
                                        "slides/panorama/media",
                                        "slides/camera/persons",
                                        "slides/camera/media",
                                        "alt/camera/persons",
                                        nullptr};

panorama::panorama(const char* options) : dossier(options) {}
dxscene* panorama::create(const char* options) {
  return instance(new panorama(nullptr), options);
}

int panorama::_load() {
  for (const char* const* name = enters; *name; ++name)
    if (dxscene* found = scr(*name, nullptr)) lst(*name, found);
  return init(device);
}

party::party(const char* options) {
  process(options);
}
dxscene* party::create(const char* options) {
  return instance(new party(nullptr), options);
}

display::display(const char* options) {
  process(options);
}
dxscene* display::create(const char* options) {
  return instance(new display(nullptr), options);
}

game::game(const char* options) {
  process(options);
}
dxscene* game::create(const char* options) {
  return instance(new game(nullptr), options);
}

image::image(const char* options) {
  process(options);
}
dxscene* image::create(const char* options) {
  return instance(new image(nullptr), options);
}

mesh::mesh(const char* name) : meshname(name ? name : "") {
  this->name(("mesh:" + meshname).c_str());
}
dxscene* mesh::create(const char* options) {
  return instance(new mesh(meshname.c_str()), options);
}

shader::shader(dxscene* scene, const char* options) : effect(options ? options : "") {
  process(options);
  parts[0] = scene;
  switches[0] = 1;
  name(("shader(" + effect + "):" + (scene ? scene->label() : "none")).c_str());
}
dxscene* shader::create(const char* options) {
  return instance(new shader(parts[0], effect.c_str()), options);
}

content::content(const char* options) {
  process(options);
}

dxscene* content::create(const char* options) {
  auto* made = static_cast<content*>(instance(new content(nullptr), options));
  if (made && popt("slides", nullptr)) made->giveslides();
  return made;
}

dxscene* content::giveslides() {
  auto* slides = new content(nullptr);
  slides->name((std::string(label()) + "/slides").c_str());
  return sc("slides", slides);
}
