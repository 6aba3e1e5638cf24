#include "dossier/morph.h"

#include <optional>

#include "common/consume.h"
#include "common/reschedule.h"
#include "common/trialparts.h"
#include "platform/winapi.h"
#include "qem/scenes.h"

dxscene* dossiermorph::menudots = nullptr;

namespace {

const char* const captionprefix = "(qem) morph";

struct xyz {
  float x, y, z;
};
struct turning {
  float x, y, z, angle;
};

// One shape: a host mesh under a host shader, placed on the shader.
struct shape {
  int slot;
  const char* meshname;
  const char* options;
  std::optional<float> factor;
  xyz position;
  xyz size;
  std::optional<turning> turn;
  int shown;  // the part's switch at start
};

// In the order the parts are built.
const shape shapes[] = {
    {1, "sphere", "src=basic", {}, {-1.5, 0, 0}, {0.3, 0.3, 0.3}, {}, 1},
    {2, "acube", "src=morph-color", 1.5, {0, 0, 2.0}, {1, 1, 1}, turning{1, 0, 0, 1.57}, 0},
    {3, "sphere", "src=color-red", {}, {1.5, 0, 0}, {0.3, 0.3, 0.3}, {}, 1},
    {0, "plane", "src=align-color", 2.0, {0, 0, 2.0}, {1, 1, 1}, {}, 1},
};

// The shader of one shape, or null when its allocation yielded nothing. A null mesh is
// passed on to the shader.
dxscene* build(const shape& s) {
  auto* wrapped = new shader(new mesh(s.meshname), s.options);
  if (!wrapped) return nullptr;
  if (s.factor) wrapped->factor = *s.factor;
  wrapped->translation(s.position.x, s.position.y, s.position.z);
  wrapped->scale(s.size.x, s.size.y, s.size.z);
  if (s.turn) wrapped->rotation(s.turn->x, s.turn->y, s.turn->z, s.turn->angle);
  return wrapped;
}

// The Control-key pairs, in the order they are tested, and the switch each toggles.
struct toggle {
  const char* kind;
  const char* value;
  int part;
};
const toggle toggles[] = {
    {"shift", "down", 0}, {"key", "a", 0}, {"key", "0", 0}, {"key", "1", 1}, {"key", "2", 2},
};

}  // namespace

dossiermorph::dossiermorph(const char* options) {
  nparts = 12;
  duration = 20;
  wsprintfA(title, "qem_morph");
  caption = title;
  if (options) process(options);
  end(60.0);
  composed = 1;
  for (const shape& s : shapes) parts[s.slot] = build(s);
  for (const shape& s : shapes) switches[s.slot] = s.shown;
  if (const char* text = opt("text", nullptr)) {
    // A text scene the host does not have, or whose instance could not be made, is skipped.
    dxscene* registered = scr(text, nullptr);
    dxscene* made = registered ? registered->create(nullptr) : nullptr;
    if (made) {
      focus = made;
      sim->schedule(made, 0.0);
      parts[5] = made;
    }
  }
}

dossiermorph::~dossiermorph() = default;

int dossiermorph::operator()() {
  selection = random(0, 2);
  return reschedule(*this);
}

int dossiermorph::_load() {
  // Without "menu/dots", or without a scene in its parts[10], menudots becomes null and the
  // frames leave the dots alone, as they do before the first _load.
  menudots = trialmenudots();
  if (menudots) menudots->exclude(1);
  return dxscene::init(device);
}

int dossiermorph::_render() {
  render_begin(device);
  if (menudots) menudots->selection = 1;
  texture = _captures(_active(-1), nullptr);
  device->SetTexture(0, texture);
  float f = fraction();
  if (parts[2])
    parts[2]->factor = static_cast<float>(f < 0.5f ? 2.0 * f + 0.4 : (2.0 - 2.0 * f) + 0.4);
  int rendered = dxscene::render(device, texture);
  message(100, static_cast<int>(height - 200.0), argb(255, 255, 120, 120),
          fm("%s [%d]", captionprefix, selection));
  render_end(device);
  return rendered;
}

int dossiermorph::_restore() {
  return 0;
}

// The instance takes its options in its constructor, so that they are in force while it
// builds its parts; instance() only gives it its "NAME#k" label.
dxscene* dossiermorph::create(const char* options) {
  return instance(new dossiermorph(options), nullptr);
}

int dossiermorph::handle(const char* kind, const char* value) {
  for (const toggle& t : toggles) {
    if (!check(kind, value, t.kind, t.value)) continue;
    if (_ctrl(-1)) switches[t.part] = 1 - switches[t.part];
    return consume(*this, kind, value);
  }
  return dxscene::handle(kind, value);
}
