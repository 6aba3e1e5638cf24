// The host's own scene classes.
#include "qem/scenes.h"

#include <algorithm>
#include <cstring>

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
  // The whole string is recorded once, ahead of anything its keys cause to be recorded, and even
  // when there is no main scene to take it.
  if (recording()) emit(execof<const char*>{commands});
  for (const char* c = commands; *c; ++c) {
    // Looked up again for each character, because handling one key may make another scene the main
    // one; the keys after it then go there.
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
  // Comes after the loop because init loads the children present at that moment, so the scenes
  // just entered are loaded in the same pass.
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
  hostkind = scenekind::image;
  process(options);
}
dxscene* image::create(const char* options) {
  return instance(new image(nullptr), options);
}

mesh::mesh(const char* name) : meshname(name ? name : "") {
  hostkind = scenekind::mesh;
  // The parameter hides the method name, hence the this. A null name gives the bare label "mesh:".
  this->name(("mesh:" + meshname).c_str());
}
dxscene* mesh::create(const char* options) {
  return instance(new mesh(meshname.c_str()), options);
}

shader::shader(dxscene* scene, const char* options) : effect(options ? options : "") {
  hostkind = scenekind::shader;
  process(options);
  parts[0] = scene;
  // A part is drawn only while its switch is on, so without this the wrapped scene would be loaded
  // but never drawn.
  switches[0] = 1;
  name(("shader(" + effect + "):" + (scene ? scene->label() : "none")).c_str());
}
dxscene* shader::create(const char* options) {
  // The new shader wraps the same scene as this one, not a copy, so a change to that scene shows
  // under both.
  return instance(new shader(parts[0], effect.c_str()), options);
}

content::content(const char* options) {
  hostkind = scenekind::content;
  process(options);
}

dxscene* content::create(const char* options) {
  auto* made = static_cast<content*>(instance(new content(nullptr), options));
  if (!made) return nullptr;
  // The walker's place is not carried over: a new walker starts at 0, -2 wherever its prototype
  // stands.
  made->face = face;
  made->lines = lines;
  made->picture = picture;
  // The pictures are handed on as a list and new slides are made from them, so that the two sets
  // share no slide scenes.
  if (auto* slides = static_cast<content*>(popt("slides", nullptr)))
    made->giveslides(slides->slidepictures);
  return made;
}

dxscene* content::giveslides(const std::vector<std::string>& pictures) {
  auto* slides = new content(nullptr);
  // Set here as well as in addslide, so that a set without pictures still counts as a slide set,
  // which leftout keeps in the frame even when "hide" is set.
  slides->face = contentface::slides;
  // The name must be set before slides are added, since addslide builds their keys from the label:
  // for a scene labelled "a" the second slide is "a/slides/2".
  slides->name((std::string(label()) + "/slides").c_str());
  for (const std::string& p : pictures) slides->addslide(p);
  return sc("slides", slides);
}

dxscene* content::addslide(const std::string& file) {
  face = contentface::slides;
  // Stored before the key is made, so that the list's size is already this slide's number, counted
  // from 1.
  slidepictures.push_back(file);
  auto* slide = new content(nullptr);
  slide->face = contentface::slide;
  slide->picture = file;
  const std::string key = std::string(label()) + "/" + std::to_string(slidepictures.size());
  return lst(key.c_str(), slide);
}

int content::handle(const char* kind, const char* value) {
  if (face != contentface::walker) return 0;
  // Each walking key: how far it moves across (x) and away (y).
  static const struct {
    char key;
    int across, away;
  } paces[] = {{'w', 0, 1}, {'z', 0, -1}, {'a', -1, 0}, {'d', 1, 0}, {'q', -1, 1}, {'e', 1, 1}};
  if (!kind || !value || std::strcmp(kind, "key") != 0 || !value[0] || value[1]) return 0;
  for (const auto& p : paces) {
    if (value[0] != p.key) continue;
    // The -1 only reads the setting; an unset one comes back as 0 and so falls to the default pace
    // of 40.
    const int speed = ds("walk:speed", -1);
    const double pace = (speed > 0 ? speed : 40) / 1000.0;
    // At the default pace "e" takes the figure from 0, -2 to 0.04, -1.96. A step past the edge
    // stops on it, and the key is recorded even if the figure did not move.
    walkx = std::clamp(walkx + p.across * pace, floorleft, floorright);
    walky = std::clamp(walky + p.away * pace, floornear, floorfar);
    if (recording()) emit(walkof<const char*>{label(), walkx, walky, value});
    break;
  }
  return 0;
}
