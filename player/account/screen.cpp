#include "player/account/screen.h"

#include <algorithm>
#include <cstring>

#include "player/account/telling.h"
#include "player/observers/text.h"

namespace {

using text = const char*;

std::string_view orempty(const char* t) {
  return t ? std::string_view(t) : std::string_view();
}

// How a text draw compares with a line: by text scene (as told), y and text.
int compareline(const messageof<text>& m, const shownline& l) {
  if (int on = compareprintable(orempty(m.scene), l.on); on != 0) return on;
  if (m.y != l.y) return m.y < l.y ? -1 : 1;
  return orempty(m.text).compare(l.text);
}

// A drawn scene as told: its label, its look in brackets, and how many times it was drawn.
std::string told(const shownscene& d, int times) {
  std::string item = d.label;
  if (!d.looks.empty()) item += tagged("[", d.looks) + "]";
  if (times > 1) item += tagged(" x", std::to_string(times));
  return item;
}

bool samescene(const shownscene& a, const shownscene& b) {
  return a.label == b.label && a.looks == b.looks;
}

int timesdrawn(const screen& s, const shownscene& d) {
  auto found = std::find_if(s.scenes.begin(), s.scenes.end(),
                            [&](const shownscene& e) { return samescene(e, d); });
  return found == s.scenes.end() ? 0 : found->times;
}

}  // namespace

void screen::takeline(const messageof<text>& m) {
  size_t at = lastline;
  if (at >= lines.size() || compareline(m, lines[at]) != 0) {
    const auto found = std::partition_point(
        lines.begin(), lines.end(), [&](const shownline& l) { return compareline(m, l) > 0; });
    at = static_cast<size_t>(found - lines.begin());
    if (at == lines.size() || compareline(m, lines[at]) != 0) {
      shownline& made = lines.insert(at);
      made.on.clear();
      appendprintable(made.on, orempty(m.scene));
      made.y = m.y;
      made.text.assign(orempty(m.text));
      made.xs.clear();
    }
  }
  lines[at].xs.push_back(m.x);
  lastline = at;
}

void screen::takescene(const drawof<text>& d) {
  label.clear();
  appendprintable(label, orempty(d.scene));
  looks.clear();
  // An effect already in a shader's label is not told twice.
  if (d.fx) {
    part.assign("fx=");
    appendprintable(part, d.fx);
    if (label.find(part) == std::string::npos) {
      looks.assign("fx=");
      appendquoted(looks, d.fx);
    }
  }
  if (d.tx) {
    looks += looks.empty() ? "tx=" : " tx=";
    appendquoted(looks, d.tx);
  }
  const auto found = std::partition_point(scenes.begin(), scenes.end(), [&](const shownscene& s) {
    return s.label < label || (s.label == label && s.looks < looks);
  });
  if (found != scenes.end() && found->label == label && found->looks == looks) {
    ++found->times;
    return;
  }
  shownscene& made = scenes.insert(static_cast<size_t>(found - scenes.begin()));
  made.label.assign(label);
  made.looks.assign(looks);
  made.times = 1;
}

void screen::taketexture(const char* texture) {
  part.clear();
  appendprintable(part, texture);
  const auto at = std::lower_bound(textures.begin(), textures.end(), part);
  if (at == textures.end() || *at != part)
    textures.insert(static_cast<size_t>(at - textures.begin())).assign(part);
}

bool screen::take(const record& r) {
  return std::visit(overloaded{
                        [&](const messageof<text>& m) {
                          takeline(m);
                          return drawn = true;
                        },
                        [&](const displayof<text>& d) {
                          showncaption& c = captions.add();
                          c.text.assign(orempty(d.text));
                          c.scene.clear();
                          appendprintable(c.scene, orempty(d.scene));
                          return drawn = true;
                        },
                        [&](const drawof<text>& d) {
                          takescene(d);
                          return drawn = true;
                        },
                        [&](const textureof<text>& t) {
                          // Binding no texture (null) adds none: "textures none" tells both
                          // that and no binding.
                          if (t.texture) taketexture(t.texture);
                          return drawn = true;
                        },
                        [](const auto&) { return false; },
                    },
                    r);
}

void screen::clear() {
  lines.clear();
  captions.clear();
  scenes.clear();
  textures.clear();
  drawn = false;
  lastline = 0;
}

bool screen::samelines(const screen& other) const {
  return std::equal(lines.begin(), lines.end(), other.lines.begin(), other.lines.end(),
                    [](const shownline& x, const shownline& y) {
                      return x.on == y.on && x.y == y.y && x.text == y.text;
                    });
}

bool screen::sameview(const screen& other) const {
  return samelines(other) && captions == other.captions && scenes == other.scenes &&
         textures == other.textures;
}

std::vector<std::string> sceneitems(const screen& now, const screen& before, bool full) {
  std::vector<std::string> items;
  std::vector<std::pair<shownscene, int>> came, went;
  for (const shownscene& d : now.scenes) {
    int more = full ? d.times : d.times - timesdrawn(before, d);
    if (more > 0) came.emplace_back(d, more);
  }
  if (!full)
    for (const shownscene& d : before.scenes) {
      int fewer = d.times - timesdrawn(now, d);
      if (fewer > 0) went.emplace_back(d, fewer);
    }
  for (const auto& c : came) {
    const std::string& label = c.first.label;
    auto relooked = std::find_if(went.begin(), went.end(),
                                 [&label](const auto& w) { return w.first.label == label; });
    const char* sign = full ? "" : "+";
    if (relooked != went.end()) {
      sign = "~";
      went.erase(relooked);
    }
    items.push_back(tagged(sign, told(c.first, c.second)));
  }
  for (const auto& [d, times] : went) items.push_back(tagged("-", told(d, times)));
  return items;
}
