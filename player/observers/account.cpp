/*
 * Writes a readable account of a run, telling a screen in full or by its differences from the one
 * before. While a step lasts, records gather in collected and in the lists of changes, execs and
 * declarations; the next step, or finish, closes it through endstep, which compares collected with
 * shown and writes what differs. Frames whose screen stays the same are not told singly but join a
 * run, which endrun sums up. A step must therefore be announced before its records arrive, and
 * finish must come last, or the final step and run stay untold.
 */
#include "player/observers/account.h"

#include <algorithm>

#include "player/observers/json.h"
#include "player/observers/text.h"

namespace {

constexpr size_t width = 100;

// A text in double quotes, with bytes that do not print as \xHH.
std::string quotedtext(const std::string& text) {
  std::string quoted = "\"";
  quoted += printable(text, "\"\\");
  return quoted += "\"";
}

std::string number(float value) {
  std::string text;
  appendjsonnumber(text, value);
  return text;
}

// head followed by text. (Written out because g++ 12 warns falsely on a literal + a
// temporary string.)
std::string tagged(const char* head, const std::string& text) {
  std::string joined = head;
  return joined += text;
}

std::string vector(const float* values, int count) {
  std::string text = "(";
  for (int i = 0; i < count; ++i) text += tagged(i ? "," : "", number(values[i]));
  return text += ")";
}

// Writes head, then the items separated by blanks, wrapping at the line width; further lines
// start with indent blanks (by default, as many as head has characters).
void wrapped(std::ostream& out, const std::string& head, const std::vector<std::string>& items,
             size_t indentwidth = 0) {
  std::string line = head;
  const std::string indent(indentwidth ? indentwidth : head.size(), ' ');
  bool first = true;
  for (const std::string& item : items) {
    // The first item of a line is placed whatever its length, so one longer than the width runs
    // past it instead of being broken.
    if (!first && line.size() + 1 + item.size() > width) {
      out << line << '\n';
      line = indent;
      first = true;
    }
    line += (first ? "" : " ") + item;
    first = false;
  }
  out << line << '\n';
}

std::string field(const char* name) {
  std::string head = std::string("  ") + name;
  // The head is at least 11 characters, with one blank or more after the name: "  line" grows from
  // 6 to 11, and an empty name gives 11 blanks, to go on under a value.
  head.resize(std::max<size_t>(head.size() + 1, 11), ' ');
  return head;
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

// Whether two screens show the same lines, wherever they have scrolled to.
bool samelines(const account::screen& a, const account::screen& b) {
  // The keys hold the scene, y and text, the values the x positions, so a move sideways counts as
  // the same lines while a move up or down does not.
  return a.lines.size() == b.lines.size() &&
         std::equal(a.lines.begin(), a.lines.end(), b.lines.begin(),
                    [](const auto& x, const auto& y) { return x.first == y.first; });
}

// A drawn scene as told: its label, its look in brackets, and how many times it was drawn.
std::string told(const account::drawnscene& d, int times) {
  std::string item = d.first;
  if (!d.second.empty()) item += tagged("[", d.second) + "]";
  if (times > 1) item += tagged(" x", std::to_string(times));
  return item;
}

int timesdrawn(const account::screen& s, const account::drawnscene& d) {
  auto found = s.scenes.find(d);
  return found == s.scenes.end() ? 0 : found->second;
}

// In full, every scene drawn; else those that came (+), went (-), or came back under the
// same label with another look (~).
std::vector<std::string> sceneitems(const account::screen& now, const account::screen& before,
                                    bool full) {
  std::vector<std::string> items;
  std::vector<std::pair<account::drawnscene, int>> came, went;
  for (const auto& [d, times] : now.scenes) {
    // Counts are compared, not mere presence: a scene drawn 3 times before and once now gives 1 -
    // 3 = -2 here, so nothing came, and 2 fewer below, told as its label with a minus and x2.
    int more = full ? times : times - timesdrawn(before, d);
    if (more > 0) came.emplace_back(d, more);
  }
  if (!full)
    for (const auto& [d, times] : before.scenes) {
      int fewer = times - timesdrawn(now, d);
      if (fewer > 0) went.emplace_back(d, fewer);
    }
  for (const auto& c : came) {
    const std::string& label = c.first.first;
    auto relooked = std::find_if(went.begin(), went.end(),
                                 [&label](const auto& w) { return w.first.first == label; });
    const char* sign = full ? "" : "+";
    if (relooked != went.end()) {
      sign = "~";
      // Taken out so that one that went answers for at most one that came, and is not told again
      // with a minus.
      went.erase(relooked);
    }
    items.push_back(tagged(sign, told(c.first, c.second)));
  }
  for (const auto& [d, times] : went) items.push_back(tagged("-", told(d, times)));
  return items;
}

}  // namespace

bool account::screen::sameview(const screen& other) const {
  return samelines(*this, other) && captions == other.captions && scenes == other.scenes &&
         textures == other.textures;
}

void account::merge(std::vector<change>& into, const change& c) {
  for (change& known : into)
    if (known.name == c.name) {
      // The first before stays and the latest after wins: 1->2 followed by 2->3 is kept as 1->3.
      known.after = c.after;
      return;
    }
  into.push_back(c);
}

std::vector<std::string> account::changeitems(const std::vector<change>& list, bool withbefore) {
  std::vector<std::string> items;
  // A setting that ended where it began, as 1->2 and 2->1 merged to 1->1, is left out.
  for (const change& c : list)
    if (c.before != c.after)
      items.push_back(c.name + "=" + (withbefore ? c.before + "->" : "") + c.after);
  return items;
}

void account::take(const record& r) {
  // Names and labels as told: bytes that do not print as \xHH.
  auto text = [](const char* t) { return printable(t ? t : ""); };
  switch (r.op) {
    case recordop::declare:
      declared.emplace_back(text(r.name), r.text ? text(r.text) : "null");
      break;
    case recordop::message:
      collected.drawn = true;
      // Copies of a text at one height on one scene share an entry, which gathers their x
      // positions in the order drawn.
      collected.lines[{text(r.scene), r.y, r.text ? r.text : ""}].push_back(r.x);
      break;
    case recordop::display:
      collected.drawn = true;
      collected.captions.emplace_back(r.text ? r.text : "", text(r.scene));
      break;
    case recordop::draw: {
      collected.drawn = true;
      std::string label = text(r.scene), looks;
      // An effect already in a shader's label is not told twice.
      if (r.fx && label.find(tagged("fx=", printable(r.fx))) == std::string::npos)
        looks += "fx=" + quotedtext(r.fx);
      if (r.tx) looks += (looks.empty() ? "tx=" : " tx=") + quotedtext(r.tx);
      ++collected.scenes[{label, looks}];
      break;
    }
    case recordop::texture: {
      collected.drawn = true;
      // Binding no texture (null) adds none: "textures none" tells both that and no binding.
      if (!r.text) break;
      std::string bound = text(r.text);
      auto& list = collected.textures;
      // Kept sorted and without duplicates, so that screens compare equal whatever the order or
      // number of bindings.
      auto at = std::lower_bound(list.begin(), list.end(), bound);
      if (at == list.end() || *at != bound) list.insert(at, bound);
      break;
    }
    case recordop::ds:
    case recordop::cm: {
      bool integer = r.op == recordop::ds;
      std::string name = text(r.name);
      std::string value = integer ? std::to_string(r.value) : quotedtext(r.text ? r.text : "");
      // Looked up by kind and name, and kept from step to step. A cm value carries its quotes, so
      // even an empty text is stored as two characters, and an empty string here means not set
      // yet.
      std::string& known = settings[(integer ? "ds " : "cm ") + name];
      if (known == value) break;
      merge(changes, {name, known.empty() ? "unset" : known, value});
      known = value;
      break;
    }
    case recordop::exec:
      execs.push_back(quotedtext(r.text ? r.text : ""));
      break;
    case recordop::begin:
    case recordop::end:
      break;
  }
}

void account::tellpending() {
  if (!declared.empty()) {
    // When all share one class it is told once, in the head, after the count; otherwise each name
    // carries its own in brackets.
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
  std::vector<std::string> items = changeitems(changes, false);
  if (!items.empty()) wrapped(out, field("changed"), items);
  changes.clear();
}

void account::tellscreen(const screen& now) {
  bool full = !hasshown;
  if (full || now.captions != shown.captions) {
    if (now.captions.empty()) out << field("caption") << "none\n";
    for (const auto& [text, scene] : now.captions)
      out << field("caption") << quotedtext(text) << " (" << scene << ")\n";
  }
  if (full || !samelines(now, shown)) {
    if (now.lines.empty()) out << field("lines") << "none\n";
    for (const auto& [where, xs] : now.lines) {
      const auto& [on, y, text] = where;
      std::string at = " on " + on + " at x ";
      // At most four positions are listed: five copies give four numbers and then ",... (5
      // copies)".
      for (size_t i = 0; i < xs.size() && i < 4; ++i)
        at += tagged(i ? "," : "", std::to_string(xs[i]));
      if (xs.size() > 4) at += ",... (" + std::to_string(xs.size()) + " copies)";
      out << field("line") << quotedtext(text) << at << " y " << y << '\n';
    }
  }
  if (full || now.scenes != shown.scenes)
    wrapped(out, field("shown"), sceneitems(now, shown, full));

  if (full || now.textures != shown.textures)
    wrapped(out, field("textures"),
            now.textures.empty() ? std::vector<std::string>{"none"} : now.textures);
  shown = now;
  hasshown = true;
}

void account::endrun() {
  // Frame 0 stands for no open run, so a run's first frame must have another number.
  if (runfirst == 0) return;
  if (runfirst == runlast) {
    out << "frame " << runfirst << "  (clock " << seconds(runend) << ")  same screen";
  } else {
    out << "frames " << runfirst << "-" << runlast << "  (clock " << seconds(runstart) << "-"
        << seconds(runend) << ")  same screen";
  }
  out << (runscrolls ? ", the lines scrolling\n" : "\n");
  std::vector<std::string> items = changeitems(runchanges, true);
  if (!items.empty()) wrapped(out, field("changed"), items);
  runfirst = runlast = 0;
  runscrolls = false;
  runchanges.clear();
}

// Closes the open step once its records are in. A frame either joins the run or is told under its
// own heading with what is pending; a stage or command already has its heading, and its screen and
// what is pending go below that.
void account::endstep() {
  if (step == steptype::frame) {
    // An exec or a declaration breaks a run, since it is told at its own frame; a changed setting
    // does not, and is merged into the run's changes.
    bool quiet = execs.empty() && declared.empty();
    if (hasshown && quiet && collected.sameview(shown)) {
      if (collected.lines != shown.lines) runscrolls = true;
      // The view is the same but the x positions may not be: kept, so that scrolling in the next
      // frame is judged against this one.
      shown = collected;
      if (runfirst == 0) {
        runfirst = framenumber;
        runstart = frameclock;
      }
      runlast = framenumber;
      runend = frameclock;
      for (const change& c : changes) merge(runchanges, c);
      changes.clear();
    } else {
      endrun();
      out << "frame " << framenumber << "  (clock " << seconds(frameclock) << ")\n";
      tellscreen(collected);
      tellpending();
    }
  } else {
    // Without a drawing collected is empty, and comparing it would tell the whole screen as gone.
    if (collected.drawn) tellscreen(collected);
    tellpending();
  }
  collected = screen();
  step = steptype::none;
}

void account::stage(const std::string& what) {
  endstep();
  endrun();
  out << "== " << printable(what) << '\n';
  step = steptype::stage;
}

void account::begin(const command& c, int line) {
  // Closed before hasshown is cleared below: telling the earlier step may need the old screen to
  // compare with, and may set hasshown again.
  endstep();
  endrun();
  out << "> " << printable(c.line) << "    [line " << line << "]\n";
  // A new main scene is told in full at its first frame.
  if (c.what == verb::scene) hasshown = false;
  step = steptype::command;
}

void account::frame(int n, double clock) {
  // No endrun here, unlike for a stage or command, so a run can go on over many frames. The new
  // frame itself is told when the next step or finish closes it.
  endstep();
  step = steptype::frame;
  framenumber = n;
  frameclock = clock;
}

void account::event(const eventreport& e) {
  out << field("event") << printable(e.kind) << ' ' << quotedtext(e.value) << " -> " << e.result
      << ", key line " << quotedtext(e.keyline) << '\n';
  // Settings and execs that came before this report are told under it, while the screen collected
  // so far stays for endstep.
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
  // The number told is the slot among the twelve, so gaps stay visible: slots 0 and 3 filled give
  // [0] and [3].
  for (int i = 0; i < 12; ++i)
    if (s.parts[i]) parts.push_back(tagged("[", std::to_string(i)) + "]" + printable(*s.parts[i]));
  wrapped(out, field("parts"), parts.empty() ? std::vector<std::string>{"none"} : parts);
  if (!s.options.empty()) wrapped(out, field("options"), optiontexts(s.options));
  // Shown children one a line, with their options and placement; hidden ones by key only.
  std::vector<std::string> hidden;
  for (const childstate& c : s.children)
    if (c.excluded) hidden.push_back(printable(c.key));
  out << field("children") << s.children.size() << ": " << s.children.size() - hidden.size()
      << " shown, " << hidden.size() << " hidden\n";
  for (const childstate& c : s.children) {
    if (c.excluded) continue;
    std::vector<std::string> items{printable(c.key)};
    if (c.scene && *c.scene != c.key) items.push_back(tagged("(", printable(*c.scene)) + ")");
    for (std::string& o : optiontexts(c.options)) items.push_back(std::move(o));
    // Placement is told just where it departs from these, so a child at the origin, unscaled and
    // unturned, adds nothing for it.
    static const float origin[3] = {0, 0, 0}, unit[3] = {1, 1, 1}, still[4] = {0, 0, 0, 0};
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
  // The last step goes first, since its frame may still lengthen the run that endrun then writes.
  endstep();
  endrun();
  out.flush();
}
