#include "dossier/layout.h"

#include "dossier/layoutimage.h"

namespace {

// The option defaults, in the order they are set.
struct optiondefault {
  const char* name;
  const char* value;
};
const optiondefault defaults[] = {
    {"scale(3)", "<0.3,0.3,0.3>"},          {"scale(3:1)", "<0.3,0.3,0.3>"},
    {"scale(3:2)", "<0.3,0.3,0.3>"},        {"scale(3:3)", "<0.4,0.4,0.4>"},
    {"translation(3:1)", "<-1.0,1.3,0.0>"}, {"translation(3:2)", "<1.0,1.3,0.0>"},
    {"translation(3:3)", "<0.0,-0.7,0.0>"}, {"scale(4)", "<0.4,0.4,0.4>"},
    {"scale(4:1)", "<0.4,0.4,0.4>"},        {"scale(4:2)", "<0.4,0.4,0.4>"},
    {"scale(4:3)", "<0.4,0.4,0.4>"},        {"scale(4:4)", "<0.4,0.4,0.4>"},
    {"translation(4:1)", "<-0.5,1.4,0.0>"}, {"translation(4:2)", "<0.5,1.4,0.0>"},
};

// The panel keys of the two layouts, each list ending with null.
const char* const threepanels[] = {"3:1", "3:2", "3:3", nullptr};
const char* const fourpanels[] = {"4:1", "4:2", "4:3", "4:4", nullptr};

void* listpointer(const char* const* list) {
  return const_cast<void*>(static_cast<const void*>(list));
}

// Calls each(key) for the first n keys of the layout list of n, when that list is set. A list
// that ends before n keys ends the walk at its null, so that no key is read past its end.
template <class visit>
void eachkey(dxscene& scene, int n, visit&& each) {
  auto* list = static_cast<const char* const*>(scene.popt(dxscene::fm("layout(%d)", n), nullptr));
  if (!list) return;
  for (int p = 0; p < n && list[p]; ++p) each(list[p]);
}

// Applies the scale and translation options of key to the keyed child under key. A key with
// no child (a list stored after construction, or one with more keys than were built) is
// skipped. Returns the child, or null.
dxscene* placepanel(dxscene& scene, const char* key) {
  dxscene* panel = scene.lst(key, nullptr);
  if (!panel) return nullptr;
  float x, y, z;
  scene.f3val(dxscene::fm("scale(%s)", key), x, y, z);
  panel->scale(x, y, z);
  scene.f3val(dxscene::fm("translation(%s)", key), x, y, z);
  panel->translation(x, y, z);
  return panel;
}

}  // namespace

// The option string is not used.
layoutscene::layoutscene(const char*) {
  for (const optiondefault& d : defaults) opt(d.name, d.value);
  opt("translation(4:3)", fm("<-0.5,0.4,%f>", -0.8));
  opt("translation(4:4)", fm("<0.5,0.4,%f>", -0.8));

  timespan = 20.0;
  composed = 1;
  nparts = 7;
  for (int i = 0; i <= 6; ++i) switches[i] = 1;

  // The casus text's slide set becomes this scene's own; a host without the text, or a
  // text without slides, leaves it out.
  if (dxscene* casus = sc("text/casus", nullptr)) {
    if (dxscene* slides = casus->sc("slides", nullptr)) sc("slides", slides);
  }

  if (auto* prototype = new layoutimage(nullptr)) sc("image", prototype);
  opt("scene", "image");

  opt("layout", "4");
  popt("layout(3)", listpointer(threepanels));
  popt("layout(4)", listpointer(fourpanels));

  // The panels of every layout list set now, for layout numbers 0 to 20. Without a prototype
  // under the name that "scene" gives, or when its create gives nothing, no panel is made.
  for (int n = 0; n <= 20; ++n) {
    eachkey(*this, n, [&](const char* key) {
      dxscene* prototype = sc(opt("scene", nullptr), nullptr);
      if (!prototype) return;
      dxscene* panel = prototype->create(opt(fm("opt(%d)", n), nullptr));
      if (!panel) return;
      lst(key, panel);
      placepanel(*this, key);
    });
  }

  arrange();
  listed = 1;
}

layoutscene::~layoutscene() = default;

int layoutscene::_load() {
  return dxscene::_load();
}

int layoutscene::_render() {
  if (const char* name = opt("tx", nullptr)) texture = tx(name, nullptr);
  if (!texture) texture = tx("active", nullptr);

  // A key of the current list with no panel behind it is skipped.
  eachkey(*this, iopt("layout", 0), [&](const char* key) {
    dxscene* panel = placepanel(*this, key);
    if (!panel) return;
    if (const char* fx = opt(fm("fx(%s)", key), nullptr)) panel->opt("effect", fx);
  });

  render_begin(device);
  int rendered = dxscene::render(device, texture);
  render_end(device);
  return rendered;
}

// The new scene ignores its option string, as every layout scene does; instance applies
// nothing (null) and only labels it as this scene's next instance.
dxscene* layoutscene::create(const char* options) {
  return instance(new layoutscene(options), nullptr);
}

void layoutscene::arrange() {
  int n = iopt("layout", 0);
  for (int i = 0; i <= 10; ++i) switches[i] = 1;
  auto keys = children.search();
  while (const dvstring* key = keys()) {
    const char* text = *key;
    // Children are entered through lst, which never stores null; a null entry is passed over
    // all the same.
    if (dxscene* entry = children[text]) entry->exclude(text[0] - '0' != n ? 1 : 0);
  }
}
