/*
 * Collects what drawing records show and works out how two such screens differ. take files each
 * record under lines, captions, scenes or textures, and returns false for other kinds so that the
 * caller can offer them elsewhere. sameview decides whether a screen repeats another, and
 * sceneitems lists the scenes that make the difference.
 */
#include "player/account/screen.h"

#include <algorithm>

#include "player/account/telling.h"
#include "player/observers/text.h"

namespace {

using text = const char*;

// Names and labels as told: bytes that do not print as \xHH.
std::string named(const char* t) {
  return printable(t ? t : "");
}

// A drawn scene as told: its label, its look in brackets, and how many times it was drawn.
std::string told(const shownscene& d, int times) {
  std::string item = d.label;
  if (!d.looks.empty()) item += tagged("[", d.looks) + "]";
  if (times > 1) item += tagged(" x", std::to_string(times));
  return item;
}

int timesdrawn(const screen& s, const shownscene& d) {
  auto found = s.scenes.find(d);
  return found == s.scenes.end() ? 0 : found->second;
}

}  // namespace

bool screen::take(const record& r) {
  return std::visit(
      overloaded{
          [&](const messageof<text>& m) {
            // The same text drawn twice at one height shares a key and gathers both xs, in drawing
            // order.
            lines[{named(m.scene), m.y, m.text ? m.text : ""}].push_back(m.x);
            return drawn = true;
          },
          [&](const displayof<text>& d) {
            captions.emplace_back(d.text ? d.text : "", named(d.scene));
            return drawn = true;
          },
          [&](const drawof<text>& d) {
            std::string label = named(d.scene), looks;
            // An effect already in a shader's label is not told twice.
            if (d.fx && label.find(tagged("fx=", printable(d.fx))) == std::string::npos)
              looks += "fx=" + quotedtext(d.fx);
            if (d.tx) looks += (looks.empty() ? "tx=" : " tx=") + quotedtext(d.tx);
            ++scenes[{label, looks}];
            return drawn = true;
          },
          [&](const textureof<text>& t) {
            // Binding no texture (null) adds none: "textures none" tells both that and no
            // binding.
            if (t.texture) {
              std::string bound = named(t.texture);
              // The search gives both the place that keeps the list sorted and the test for a
              // duplicate, so the order of binding does not affect sameview.
              auto at = std::lower_bound(textures.begin(), textures.end(), bound);
              if (at == textures.end() || *at != bound) textures.insert(at, bound);
            }
            return drawn = true;
          },
          [](const auto&) { return false; },
      },
      r);
}

bool screen::samelines(const screen& other) const {
  // Both maps are sorted by key, so equal sets of lines match pair by pair; the sizes are compared
  // first to keep std::equal within the other map.
  return lines.size() == other.lines.size() &&
         std::equal(lines.begin(), lines.end(), other.lines.begin(),
                    [](const auto& x, const auto& y) { return x.first == y.first; });
}

bool screen::sameview(const screen& other) const {
  return samelines(other) && captions == other.captions && scenes == other.scenes &&
         textures == other.textures;
}

std::vector<std::string> sceneitems(const screen& now, const screen& before, bool full) {
  std::vector<std::string> items;
  std::vector<std::pair<shownscene, int>> came, went;
  for (const auto& [d, times] : now.scenes) {
    // Counts are compared, not just presence: a scene drawn three times now and once before came
    // twice, and is told with x2.
    int more = full ? times : times - timesdrawn(before, d);
    if (more > 0) came.emplace_back(d, more);
  }
  if (!full)
    for (const auto& [d, times] : before.scenes) {
      int fewer = times - timesdrawn(now, d);
      if (fewer > 0) went.emplace_back(d, fewer);
    }
  for (const auto& c : came) {
    const std::string& label = c.first.label;
    // A scene that came is paired with one that went under the same label and told once, as ~ with
    // its new look. The partner is erased, so it is not told again as gone; if two looks went and
    // one came, one - item remains. In full, went is empty and no sign is written.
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
