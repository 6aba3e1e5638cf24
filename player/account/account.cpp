/*
 * Gathers what one step does and writes it out when the next step starts. take sorts the records
 * into the collected screen, the setting changes, the declared scenes and the exec strings. stage,
 * begin, frame and finish first call endstep, which tells all that or, for a frame that looks like
 * the screen told last, adds it to the run of such frames. event and state write at once, without
 * waiting for the step's end. finish has to come last, or the final step and an open run stay
 * untold.
 */
#include "player/account/account.h"

#include <algorithm>

#include "player/account/telling.h"
#include "player/observers/json.h"
#include "player/observers/text.h"

namespace {

std::string number(float value) {
  std::string text;
  appendjsonnumber(text, value);
  return text;
}

std::string vector(const float* values, int count) {
  std::string text = "(";
  for (int i = 0; i < count; ++i) text += tagged(i ? "," : "", number(values[i]));
  return text += ")";
}

std::string orname(const std::optional<std::string>& label) {
  return label ? printable(*label) : "none";
}

std::vector<std::string> optiontexts(const optionlist& options) {
  std::vector<std::string> items;
  for (const auto& [name, text] : options)
    items.push_back(printable(name) + "=" + quotedtext(text));
  return items;
}

}  // namespace

void account::take(const record& r) {
  // The screen is asked first, then the settings, and a record that either accepts goes no
  // further. Of the rest, declares and execs are kept and others are dropped.
  if (collected.take(r) || known.take(r, changes)) return;
  if (const auto* d = std::get_if<declareof<const char*>>(&r)) {
    declared.emplace_back(printable(d->name ? d->name : ""),
                          d->classname ? printable(d->classname) : "null");
  } else if (const auto* e = std::get_if<execof<const char*>>(&r)) {
    execs.push_back(quotedtext(e->text ? e->text : ""));
  }
}

void account::tellpending() {
  if (!declared.empty()) {
    // When all classes agree, the class moves into the heading and the names stand alone, as in "2
    // dossiertry scenes"; otherwise each name is followed by its own class in brackets.
    bool oneclass = std::all_of(declared.begin(), declared.end(),
                                [&](const auto& d) { return d.second == declared[0].second; });
    std::vector<std::string> items;
    for (const auto& [name, cls] : declared)
      items.push_back(oneclass ? name : name + tagged(" (", cls) + ")");
    std::string head = std::to_string(declared.size()) + (oneclass ? " " + declared[0].second : "");
    out << field("declared") << head << (declared.size() == 1 ? " scene" : " scenes") << '\n';
    wrapped(out, field(""), items);
    declared.clear();
  }
  for (const std::string& e : execs) out << field("exec") << e << '\n';
  execs.clear();
  std::vector<std::string> items = changes.items(false);
  if (!items.empty()) wrapped(out, field("changed"), items);
  // Cleared even when no items were told, since a setting put back to its former value still has
  // an entry here.
  changes.clear();
}

void account::tellscreen() {
  const screen& now = collected;
  bool full = !hasshown;
  if (full || now.captions != shown.captions) {
    if (now.captions.empty()) out << field("caption") << "none\n";
    for (const auto& [text, scene] : now.captions)
      out << field("caption") << quotedtext(text) << " (" << scene << ")\n";
  }
  if (full || !now.samelines(shown)) {
    if (now.lines.empty()) out << field("lines") << "none\n";
    for (const auto& [on, y, text, xs] : now.lines) {
      std::string at = " on " + on + " at x ";
      for (size_t i = 0; i < xs.size() && i < 4; ++i)
        at += tagged(i ? "," : "", std::to_string(xs[i]));
      // A line with six copies gets four x positions, then ",... (6 copies)".
      if (xs.size() > 4) at += ",... (" + std::to_string(xs.size()) + " copies)";
      out << field("line") << quotedtext(text) << at << " y " << y << '\n';
    }
  }
  if (full || now.scenes != shown.scenes)
    wrapped(out, field("shown"), sceneitems(now, shown, full));

  if (full || now.textures != shown.textures)
    wrapped(out, field("textures"),
            now.textures.empty()
                ? std::vector<std::string>{"none"}
                : std::vector<std::string>(now.textures.begin(), now.textures.end()));
  // This comes last because now refers to collected: after the swap it would name the screen told
  // before.
  showncollected();
}

void account::showncollected() {
  std::swap(shown, collected);
  hasshown = true;
}

void account::endstep() {
  if (step == steptype::frame) {
    bool quiet = execs.empty() && declared.empty();
    // An exec or a declare keeps a frame out of the run, since the run can carry setting changes
    // but neither of those.
    if (hasshown && quiet && collected.sameview(shown)) {
      // The lines have to be compared before showncollected swaps the two screens.
      same.add(framenumber, frameclock, collected.lines != shown.lines, changes);
      showncollected();
      changes.clear();
    } else {
      same.end(out);
      out << "frame " << framenumber << "  (clock " << seconds(frameclock) << ")\n";
      tellscreen();
      tellpending();
    }
  } else {
    if (collected.drawn) tellscreen();
    tellpending();
  }
  // After a swap this holds the screen told earlier, so it is emptied before the next step
  // collects into it.
  collected.clear();
  step = steptype::none;
}

void account::stage(const std::string& what) {
  endstep();
  // endstep may just have added a frame to the run, so the run is closed after it and before the
  // new heading.
  same.end(out);
  out << "== " << printable(what) << '\n';
  step = steptype::stage;
}

void account::begin(const command& c, int line) {
  endstep();
  same.end(out);
  out << "> " << printable(c.line) << "    [line " << line << "]\n";
  // A new main scene is told in full at its first frame.
  if (c.what == verb::scene) hasshown = false;
  step = steptype::command;
}

void account::frame(int n, double clock) {
  // Unlike stage and begin, this leaves the run open, so that the frame now starting can still
  // extend it.
  endstep();
  step = steptype::frame;
  framenumber = n;
  frameclock = clock;
}

void account::event(const eventreport& e) {
  out << field("event") << printable(e.kind) << ' ' << quotedtext(e.value) << " -> " << e.result
      << ", key line " << quotedtext(e.keyline) << '\n';
  tellpending();
}

void account::state(const scenestate& s) {
  tellpending();
  out << field("state") << printable(s.scene) << ": selection " << s.selection << ", switches";
  for (int on : s.switches) out << ' ' << on;
  out << "\n"
      << field("") << "caption " << (s.caption ? quotedtext(*s.caption) : "none") << ", title "
      << quotedtext(s.title) << ", focus " << orname(s.focus) << ", current " << orname(s.current)
      << '\n';
  std::vector<std::string> parts;
  // Empty slots are skipped but the others keep their index: a lone part in slot 3 is told with
  // [3].
  for (int i = 0; i < 12; ++i)
    if (s.parts[i]) parts.push_back(tagged("[", std::to_string(i)) + "]" + printable(*s.parts[i]));
  wrapped(out, field("parts"), parts.empty() ? std::vector<std::string>{"none"} : parts);
  if (!s.options.empty()) wrapped(out, field("options"), optiontexts(s.options));
  // Shown children one a line, with their options and placement; hidden ones by key only.
  std::vector<std::string> hidden;
  // The hidden children are gathered first because the count line needs their number before any
  // child is told.
  for (const childstate& c : s.children)
    if (c.excluded) hidden.push_back(printable(c.key));
  out << field("children") << s.children.size() << ": " << s.children.size() - hidden.size()
      << " shown, " << hidden.size() << " hidden\n";
  for (const childstate& c : s.children) {
    if (c.excluded) continue;
    std::vector<std::string> items{printable(c.key)};
    if (c.scene && *c.scene != c.key) items.push_back(tagged("(", printable(*c.scene)) + ")");
    for (std::string& o : optiontexts(c.options)) items.push_back(std::move(o));
    static const float origin[3] = {0, 0, 0}, unit[3] = {1, 1, 1}, still[4] = {0, 0, 0, 0};
    // Placement is told only where it differs from these neutral values: a scale of 1, 1, 1 is
    // left out, 1, 1, 2 is told.
    if (!std::equal(c.translation, c.translation + 3, origin))
      items.push_back(tagged("at ", vector(c.translation, 3)));
    if (!std::equal(c.scale, c.scale + 3, unit))
      items.push_back(tagged("scale ", vector(c.scale, 3)));
    if (!std::equal(c.rotation, c.rotation + 4, still))
      items.push_back(tagged("turn ", vector(c.rotation, 4)));
    if (c.factor != 1.0f) items.push_back(tagged("factor ", number(c.factor)));
    if (c.selection) items.push_back(tagged("selection ", std::to_string(c.selection)));
    wrapped(out, "    ", items, 8);
  }
  if (!hidden.empty()) wrapped(out, field("hidden"), hidden);
}

void account::finish() {
  endstep();
  same.end(out);
  out.flush();
}
