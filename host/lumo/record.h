// Recording: the host reports what a frame shows and what the scenes change to one listener
// (the player's trace writer, or a test). With nobody listening, nothing is built.
//
// Each operation has a record of its own. A record's texts are of one of two types: in what
// the host hands a listener (record) they are the host's own texts, valid only while the
// listener's take runs, and null where there is none; in a copy that keeps them (keptrecord)
// each is a keptext that owns its characters. A record turns into the other kind with as(),
// which names every field once: a field that as() leaves out does not compile, since the
// build warns of a missing initializer and takes warnings as errors.
#pragma once

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/api.h"

enum class recordop {
  declare,  // a prototype declared
  message,  // a text line drawn
  display,  // a caption shown
  texture,  // a texture bound to a stage
  draw,     // a scene drawn
  ds,       // a shared integer written
  cm,       // a shared text written
  exec,     // a command string run
  begin,    // render_begin
  end,      // render_end
  walk,     // the host's walker moved
};

// What the host draws a scene as (draw records): its own mesh, a shader whose effect its
// parts are drawn under, a scene of the host's content (a panel: lectures, texts, slide sets,
// particle layers, the numbered scenes), an image (the layout's panels), or nothing of its
// own (other: the scenes that only compose others, the plug-ins' among them).
enum class scenekind { other, mesh, shader, content, image };

// What a scene of the host's content is, and so how the host shows it: a card with its name,
// a lecture (a title card with its text), a text (its lines), a slide set (its current slide),
// one slide of a set, a numbered scene (a card with its number), a particle layer, the water of
// the hall, the walker, a menu.
enum class contentface {
  card,
  lecture,
  text,
  slides,
  slide,
  numbered,
  particles,
  water,
  walker,
  menu
};

// A text a kept record owns: a copy of the host's text, or none where the host's was null.
class keptext {
 public:
  keptext() = default;
  keptext(const char* text) : held(text != nullptr), copy(text ? text : "") {}
  // Holds text (null for none) in the room of the text it held.
  void assign(const char* text) {
    held = text != nullptr;
    copy.assign(text ? text : "");
  }
  // The text, or null for none.
  const char* c_str() const { return held ? copy.c_str() : nullptr; }
  // The text, or the empty text for none.
  const std::string& str() const { return copy; }
  explicit operator bool() const { return held; }
  friend bool operator==(const keptext& a, const keptext& b) = default;
  // Compares with a text of the host's kind: null is equal to none only.
  friend bool operator==(const keptext& a, const char* b) {
    return b ? a.held && a.copy == b : !a.held;
  }
  friend bool operator==(const keptext& a, const std::string& b) { return a.held && a.copy == b; }
  friend std::ostream& operator<<(std::ostream& out, const keptext& t) {
    return t.held ? out << '"' << t.copy << '"' : out << "null";
  }

 private:
  bool held = false;
  std::string copy;
};

// The records, by operation, over their texts' type: const char* (record) or keptext
// (keptrecord). No field has a default, so that every place that makes a record gives each
// field (a brace list that leaves one out does not compile).
template <class chars>
struct declareof {
  static constexpr recordop op = recordop::declare;
  chars name;
  chars classname;  // the prototype's class; null for a null prototype
  template <class to, class convert>
  declareof<to> as(convert c) const {
    return {c(name), c(classname)};
  }
};

template <class chars>
struct messageof {
  static constexpr recordop op = recordop::message;
  chars scene;  // the text scene drawn on
  int x, y;
  unsigned argb;
  chars text;
  template <class to, class convert>
  messageof<to> as(convert c) const {
    return {c(scene), x, y, argb, c(text)};
  }
};

template <class chars>
struct displayof {
  static constexpr recordop op = recordop::display;
  chars scene;  // who showed it
  chars text;
  template <class to, class convert>
  displayof<to> as(convert c) const {
    return {c(scene), c(text)};
  }
};

template <class chars>
struct textureof {
  static constexpr recordop op = recordop::texture;
  int stage;
  chars texture;  // the texture's label; null for none
  template <class to, class convert>
  textureof<to> as(convert c) const {
    return {stage, c(texture)};
  }
};

// A scene drawn, before the scenes drawn inside it: its label, its "fx" (or else "effect") and
// "tx" options and its placement, as the trace writes them; and what the drawing needs besides:
// depth, how many scenes it is drawn inside in this frame (0 for the scene drawn from outside:
// its parent is the last scene drawn before it at depth - 1); its kind; a mesh's own name
// ("knot" for "mesh:knot"); its "src" option (the effect the morph's shaders name); its factor,
// alpha, red, green and blue; its slide number; whether its "distort" option is on; the part of
// its timed run that has passed (fraction()); and, for the host's content, its face, its text's
// lines (one a line), its picture's file and a slide set's number of slides.
template <class chars>
struct drawof {
  static constexpr recordop op = recordop::draw;
  chars scene;
  chars fx, tx;
  std::array<float, 3> translation, scale;
  std::array<float, 4> rotation;
  int depth;
  scenekind kind;
  chars mesh;
  chars source;
  float factor;
  int alpha, red, green, blue;
  int slide;
  bool distort;
  float fraction;
  contentface face;
  chars lines;
  chars picture;
  int count;
  template <class to, class convert>
  drawof<to> as(convert c) const {
    return {c(scene), c(fx),     c(tx),  translation, scale,      rotation, depth, kind,
            c(mesh),  c(source), factor, alpha,       red,        green,    blue,  slide,
            distort,  fraction,  face,   c(lines),    c(picture), count};
  }
};

template <class chars>
struct dsof {
  static constexpr recordop op = recordop::ds;
  chars name;
  int value;
  template <class to, class convert>
  dsof<to> as(convert c) const {
    return {c(name), value};
  }
};

template <class chars>
struct cmof {
  static constexpr recordop op = recordop::cm;
  chars name;
  chars value;
  template <class to, class convert>
  cmof<to> as(convert c) const {
    return {c(name), c(value)};
  }
};

template <class chars>
struct execof {
  static constexpr recordop op = recordop::exec;
  chars text;
  template <class to, class convert>
  execof<to> as(convert c) const {
    return {c(text)};
  }
};

// render_begin and render_end of a scene.
template <class chars, recordop which>
struct bracketof {
  static constexpr recordop op = which;
  chars scene;
  template <class to, class convert>
  bracketof<to, which> as(convert c) const {
    return {c(scene)};
  }
};
template <class chars>
using beginof = bracketof<chars, recordop::begin>;
template <class chars>
using endof = bracketof<chars, recordop::end>;

// The host's walker (the scene "qem/donuts") stands at (x, y) on the hall's floor, in the
// picture's units (projection.h: the centre the origin, y up), after a step in the direction
// facing ("w", "a", "z", "d", "q" or "e").
template <class chars>
struct walkof {
  static constexpr recordop op = recordop::walk;
  chars scene;
  double x, y;
  chars facing;
  template <class to, class convert>
  walkof<to> as(convert c) const {
    return {c(scene), x, y, c(facing)};
  }
};

template <class chars>
using recordof = std::variant<declareof<chars>, messageof<chars>, displayof<chars>,
                              textureof<chars>, drawof<chars>, dsof<chars>, cmof<chars>,
                              execof<chars>, beginof<chars>, endof<chars>, walkof<chars>>;
using record = recordof<const char*>;
using keptrecord = recordof<keptext>;

template <class chars>
recordop opof(const recordof<chars>& r) {
  return std::visit([](const auto& payload) { return payload.op; }, r);
}

// A copy of r that owns its texts.
inline keptrecord keep(const record& r) {
  return std::visit(
      [](const auto& payload) -> keptrecord {
        return payload.template as<keptext>([](const char* t) { return keptext(t); });
      },
      r);
}

// The kept form of a payload of the host's records (drawof<keptext> for drawof<const char*>).
template <class payload>
using keptof = decltype(std::declval<const payload&>().template as<keptext>(
    std::declval<keptext (*)(const char*)>()));

// Keeps the payload from in into, in the room of the texts that into holds: each of into's
// texts is moved out, takes the text of the same field of from and is moved back, so that a
// record kept in the same place again allocates nothing once its texts have been as long.
// into's texts are found in the order as() names them, the order in which it names from's.
template <class payload>
void keepin(keptof<payload>& into, const payload& from) {
  std::array<keptext*, 8> rooms{};
  size_t count = 0;
  into.template as<keptext>([&](const keptext& t) {
    if (count < rooms.size()) rooms[count] = const_cast<keptext*>(&t);  // into is not const
    ++count;
    return keptext();
  });
  if (count > rooms.size()) {
    into = from.template as<keptext>([](const char* t) { return keptext(t); });
    return;
  }
  size_t next = 0;
  into = from.template as<keptext>([&](const char* t) {
    keptext room = std::move(*rooms[next++]);
    room.assign(t);
    return room;
  });
}

// Keeps r in into the same way when into holds a record of the same operation, else afresh.
inline void keepin(keptrecord& into, const record& r) {
  std::visit(
      [&](const auto& payload) {
        using kept = keptof<std::decay_t<decltype(payload)>>;
        if (auto* same = std::get_if<kept>(&into)) {
          keepin(*same, payload);
        } else {
          into = keep(r);
        }
      },
      r);
}

// The record that a kept one holds, its texts pointing into it: valid while it lives unchanged.
inline record view(const keptrecord& r) {
  return std::visit(
      [](const auto& payload) -> record {
        return payload.template as<const char*>([](const keptext& t) { return t.c_str(); });
      },
      r);
}

// A visitor of several lambdas, for std::visit over a record.
template <class... each>
struct overloaded : each... {
  using each::operator()...;
};
template <class... each>
overloaded(each...) -> overloaded<each...>;

LUMO_API const char* recordname(recordop op);

class LUMO_API listener {
 public:
  virtual ~listener();
  virtual void take(const record& r) = 0;
};

// The one listener, or null.
extern LUMO_API listener* recordlistener;
LUMO_API void listen(listener* l);
inline bool recording() {
  return recordlistener != nullptr;
}
template <class payload>
void emit(const payload& p) {
  if (recordlistener) recordlistener->take(record(p));
}
