/*
 * Turns the reports of a run into lines of JSON. Each override builds one object in the shared
 * builder: open empties it and writes "op", the override adds its members, and write closes the
 * object and sends it off with a newline. A record must therefore be written before the next is
 * opened, or its members are lost. frame also keeps the number that later host records carry.
 */
#include "player/observers/trace.h"

namespace {

void writeoptions(jsonbuilder& json, const optionlist& options) {
  json.openobject();
  for (const auto& [name, text] : options) json.member(name, text);
  json.closeobject();
}

void writefloats(jsonbuilder& json, const float* values, int count) {
  json.openarray();
  for (int i = 0; i < count; ++i) json.value(values[i]);
  json.closearray();
}

// An optional label: the text, or null.
const char* ornull(const std::optional<std::string>& label) {
  // The pointer leads into the label's own string, so it holds only while the label lives. An
  // empty label stays "" and does not become null.
  return label ? label->c_str() : nullptr;
}

}  // namespace

jsonbuilder& tracewriter::open(const char* op) {
  line.clear();
  // The object is left open for the caller's members; write closes it.
  return line.openobject().member("op", op);
}

void tracewriter::write() {
  line.closeobject();
  out << line.text() << '\n';
}

void tracewriter::take(const record& r) {
  using text = const char*;
  const char* op = recordname(opof(r));
  // The visit only fills the line. Each branch must call open, since the write after the visit
  // closes whatever object is there.
  std::visit(
      overloaded{
          [&](const declareof<text>& d) {
            open(op).member("name", d.name).member("class", d.classname);
          },
          [&](const messageof<text>& m) {
            open(op).member("frame", framenumber).member("on", m.scene).member("x", m.x);
            line.member("y", m.y).member("argb", m.argb).member("text", m.text);
          },
          [&](const displayof<text>& d) {
            open(op).member("frame", framenumber).member("text", d.text);
            line.member("scene", d.scene);
          },
          [&](const textureof<text>& t) {
            open(op).member("frame", framenumber).member("stage", t.stage);
            line.member("texture", t.texture);
          },
          [&](const drawof<text>& d) {
            open(op).member("frame", framenumber).member("scene", d.scene);
            line.member("fx", d.fx).member("tx", d.tx).member("depth", d.depth);
          },
          [&](const dsof<text>& d) { open(op).member("name", d.name).member("value", d.value); },
          [&](const cmof<text>& c) { open(op).member("name", c.name).member("value", c.value); },
          [&](const execof<text>& e) { open(op).member("text", e.text); },
          [&](const walkof<text>& w) {
            open(op).member("frame", framenumber).member("scene", w.scene);
            line.member("x", w.x).member("y", w.y).member("facing", w.facing);
          },
          [&](const auto& bracket) {  // begin and end
            open(op).member("frame", framenumber).member("scene", bracket.scene);
          },
      },
      r);
  write();
}

void tracewriter::begin(const command& c, int number) {
  open("command").member("line", number).member("text", c.line);
  write();
}

void tracewriter::frame(int n, double clock) {
  framenumber = n;
  open("frame").member("n", n).member("clock", clock);
  write();
}

void tracewriter::event(const eventreport& e) {
  open("event").member("kind", e.kind).member("value", e.value);
  line.member("result", e.result).member("keyline", e.keyline);
  write();
}

void tracewriter::state(const scenestate& s) {
  open("state").member("scene", s.scene).member("selection", s.selection);
  line.key("switches").openarray();
  for (int on : s.switches) line.value(on);
  line.closearray().key("parts").openarray();
  // An unset part is written as null, so that the others keep their positions in the array.
  for (const auto& part : s.parts) line.value(ornull(part));
  line.closearray().key("options");
  writeoptions(line, s.options);
  line.member("focus", ornull(s.focus)).member("current", ornull(s.current));
  line.member("caption", ornull(s.caption)).member("title", s.title);
  line.key("children").openarray();
  for (const childstate& c : s.children) {
    line.openobject().member("key", c.key).member("scene", ornull(c.scene));
    line.member("excluded", c.excluded).key("options");
    writeoptions(line, c.options);
    line.key("translation");
    writefloats(line, c.translation, 3);
    line.key("scale");
    writefloats(line, c.scale, 3);
    line.key("rotation");
    writefloats(line, c.rotation, 4);
    // Closes the child only; the record's own object stays open until write.
    line.member("factor", c.factor).member("selection", c.selection).closeobject();
  }
  line.closearray();
  write();
}

void tracewriter::finish() {
  // The records end in '\n', which does not flush by itself.
  out.flush();
}
