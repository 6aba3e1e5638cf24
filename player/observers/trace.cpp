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
  return label ? label->c_str() : nullptr;
}

}  // namespace

jsonbuilder& tracewriter::open(const char* op) {
  line = jsonbuilder();
  return line.openobject().member("op", op);
}

void tracewriter::write() {
  line.closeobject();
  out << line.text() << '\n';
}

void tracewriter::take(const record& r) {
  const char* op = recordname(r.op);
  switch (r.op) {
    case recordop::declare:
      open(op).member("name", r.name).member("class", r.text);
      break;
    case recordop::message:
      open(op).member("frame", framenumber).member("on", r.scene).member("x", r.x);
      line.member("y", r.y).member("argb", r.argb).member("text", r.text);
      break;
    case recordop::display:
      open(op).member("frame", framenumber).member("text", r.text).member("scene", r.scene);
      break;
    case recordop::texture:
      open(op).member("frame", framenumber).member("stage", r.x).member("texture", r.text);
      break;
    case recordop::draw:
      open(op).member("frame", framenumber).member("scene", r.scene);
      line.member("fx", r.fx).member("tx", r.tx).member("depth", r.depth);
      break;
    case recordop::ds:
      open(op).member("name", r.name).member("value", r.value);
      break;
    case recordop::cm:
      open(op).member("name", r.name).member("value", r.text);
      break;
    case recordop::exec:
      open(op).member("text", r.text);
      break;
    case recordop::begin:
    case recordop::end:
      open(op).member("frame", framenumber).member("scene", r.scene);
      break;
  }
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
    line.member("factor", c.factor).member("selection", c.selection).closeobject();
  }
  line.closearray();
  write();
}

void tracewriter::finish() {
  out.flush();
}
