// The sample dossier's commands that change how children look and move: colour effects (d and
// p modes), overlay texts (o), textures (a, z and the digits), the walker (g) and the restart
// of a numbered child's timed run (i).
//
// A child or scene that these commands use without a test of its own ("scene:5", the texture
// targets) is skipped when it does not exist.
#include "dossier/sample/commandname.h"
#include "dossier/sample/sample.h"

namespace {

// The alias of the colour effect that d mode sets and applies to the numbered children. Its
// first byte is 0xEB, e with diaeresis in the Windows-1252 code page.
const char* const designeffect =
    "\xEB"
    "ffect";

// The colours of d mode and how each reaches "scene:5": "b" reaches the scene itself, the
// others reach it with all its parts and children.
const struct {
  char c;
  const char* effect;
  bool throughout;
} designcolours[] = {{'b', "color-blue", false},
                     {'c', "color-color", true},
                     {'i', "color-id", true},
                     {'x', "color-mix", true},
                     {'r', "color-red", true}};

// The effects that p mode sets as "effect", and the shared texts it copies "effect" into.
const struct {
  char c;
  const char* effect;
} plaincolours[] = {{'0', "color-id"},    {'i', "color-id"},  {'b', "color-blue"},
                    {'c', "color-color"}, {'r', "color-red"}, {'x', "color-mix"}};
const struct {
  char c;
  const char* text;
} effecttexts[] = {{'d', "wall:fx"}, {'w', "wall:fx"}, {'f', "floor:fx"}, {'m', "walk:fx"}};

// The targets of the texture modes besides the numbered children.
enum class target { sharedtext, registered, child };
const struct {
  char c;
  target where;
  const char* name;
} texturetargets[] = {{'b', target::sharedtext, "floor:tx"},
                      {'u', target::sharedtext, "wall:tx"},
                      {'h', target::sharedtext, "hall"},
                      {'e', target::registered, "lecture/eca"},
                      {'v', target::registered, "lecture/qem"},
                      {'f', target::child, "flag"},
                      {'m', target::child, "morph"},
                      {'k', target::child, "knot"},
                      {'s', target::child, "spectrum"},
                      {'w', target::child, "water"},
                      {'x', target::child, "x"}};

}  // namespace

dxscene* dossiersample::numbered(char c) {
  return lst(commandname("scene:%c", c), nullptr);
}

void dossiersample::applydesigneffect(char c) {
  if (dxscene* child = numbered(c)) child->process(fm("fx=%s", eq(designeffect, nullptr)));
}

void dossiersample::colourcommand(char c, const char*, const char*) {
  dxscene* five = lst("scene:5", nullptr);
  if (const auto* colour = rowof(designcolours, c)) {
    eq(designeffect, colour->effect);
    if (!five) return;
    const char* options = fm("fx=%s", colour->effect);
    if (colour->throughout) {
      five->propagate(options, -1);
    } else {
      five->process(options);
    }
  } else if (c == 'e') {
    if (five) five->propagate(fm("fx=%s", eq(designeffect, nullptr)), -1);
  } else if (isdigitkey(c)) {
    applydesigneffect(c);
  }
}

void dossiersample::effectcommand(char c, const char*, const char*) {
  if (const auto* colour = rowof(plaincolours, c)) eq("effect", colour->effect);
  if (const auto* copy = rowof(effecttexts, c)) cm(copy->text, eq("effect", nullptr));
  if (c >= '1' && c <= '9') applydesigneffect(c);
}

// While "overlay" is unset, reading it gives null, and storing null reads: nothing changes.
void dossiersample::overlaycommand(char c, const char*, const char*) {
  if (c == 'f') {
    cm("overlay:floor", cm("overlay", nullptr));
    cm("overlay:wall", cm("overlay", nullptr));
  } else if (c == 'w') {
    cm("overlay:wall", cm("overlay", nullptr));
  } else if (c == 'a' || (c >= '1' && c <= '9')) {
    cm("overlay", commandname("%c", c));
  } else if (c == '0') {
    cm("overlay", "nil");
  }
}

void dossiersample::texturecommand(char c, const char*, const char*) {
  const char* t = fm("%c", mode);
  if (isdigitkey(c)) {
    if (dxscene* child = numbered(c)) child->opt("tx", t);
  } else if (const auto* row = rowof(texturetargets, c)) {
    if (row->where == target::sharedtext) {
      cm(row->name, t);
    } else if (dxscene* scene = row->where == target::registered ? sc(row->name, nullptr)
                                                                 : lst(row->name, nullptr)) {
      scene->opt("tx", t);
    }
  }
}

void dossiersample::walkercommand(char c, const char* kind, const char* value) {
  switch (c) {
    case 'a':
    case 'd':
    case 'e':
    case 'q':
    case 'w':
    case 'z':
      walking = walking == 0 ? 1 : 0;
      setwalkdir(c);
      break;
    case 'c':
      execute("f:0");
      break;
    case 'r':
      toggleflag("radar");
      break;
    case 's':
      ds("shoot", 1);
      break;
    case 'x':
      selectwalker("game");
      break;
    default:
      if (walker) walker->handle(kind, value);
  }
}

void dossiersample::restartcommand(char c, const char*, const char*) {
  if (!isdigitkey(c)) return;
  if (dxscene* child = numbered(c)) child->interval(now(), 10.0);
}
