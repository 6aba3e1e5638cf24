#include "sample_fixture.h"

int eventlog::handle(const char* kind, const char* value) {
  events.push_back(std::string(kind ? kind : "(null)") + " " + (value ? value : "(null)"));
  return 0;
}

int eventlog::_render() {
  events.push_back("render");
  return dxscene::_render();
}

dxscene* layoutstandin::create(const char* options) {
  dxscene* made = instance(new dxscene(), options);
  made->parts[0] = new dxscene();
  made->switches[0] = 1;
  return made;
}

int spiedsample::handle(const char* kind, const char* value) {
  // The depth is read before the base handler runs, so it is the depth the event arrived at.
  depths.push_back(iopt("exec", 0));
  values += value ? value : "(null)";
  return dossiersample::handle(kind, value);
}

void samplefixture::SetUp() {
  hostfixture::SetUp();
  dossiersample::menudots = nullptr;
}

void samplefixture::declarecontent() {
  fullcontent();
  game = new eventlog();
  dvscene::declare("dossier/game", game, 0);
  dvscene::declare("scene/x", new layoutstandin(), 0);
}

dossiersample* samplefixture::loaded() {
  declarecontent();
  auto* sample = new dossiersample(nullptr);
  sample->_load();
  return sample;
}

dossiersample* samplefixture::freshloaded() {
  host::reset();
  listen(&records);
  // Cleared before loading, so the records then hold what this load wrote.
  records.clear();
  dossiersample::menudots = nullptr;
  return loaded();
}

void samplefixture::type(dxscene* scene, const char* keys) {
  for (const char* at = keys; *at; ++at) {
    // handle takes a NUL-terminated string, so each character gets its own.
    const char key[2] = {*at, '\0'};
    scene->handle("key", key);
  }
}

std::string samplefixture::text(const char* name) {
  const char* found = dxscene::cm(name, nullptr);
  return found ? found : "(unset)";
}

std::string samplefixture::option(dxscene* scene, const char* name) {
  const char* found = scene ? scene->opt(name, nullptr) : nullptr;
  return found ? found : "(unset)";
}

std::vector<std::string> samplefixture::shown(dxscene* scene) {
  std::vector<std::string> keys;
  for (size_t i = 0; i < scene->children.size(); ++i)
    if (!scene->children.valueat(i)->exclude())
      keys.push_back(static_cast<const char*>(scene->children.at(i).key));
  return keys;
}

std::vector<std::string> samplefixture::writes() const {
  std::vector<std::string> found;
  for (const keptrecord& r : records.all) {
    if (const auto* d = std::get_if<dsof<keptext>>(&r)) {
      found.push_back(d->name.str() + "=" + std::to_string(d->value));
    } else if (const auto* c = std::get_if<cmof<keptext>>(&r)) {
      // rfind from position 0 can match only at the start, so meta:c is left out and a name with
      // meta: further in is kept.
      if (c->name.str().rfind("meta:", 0) != 0)
        found.push_back(c->name.str() + "=" + c->value.str());
    }
  }
  return found;
}
