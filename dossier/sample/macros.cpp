// The sample dossier's alias table, which the constructor fills, and its macro runs.
#include <climits>
#include <cstdlib>

#include "dossier/sample/sample.h"

namespace {

enum class stepkind {
  integer,     // a shared integer, the value being its decimal text
  alias,       // an alias
  option,      // a text option of the scene
  optionalias  // an alias whose value is the current text of the option named in the value
};

struct tablestep {
  stepkind kind;
  const char* name;
  const char* value;
};

constexpr stepkind integer = stepkind::integer;
constexpr stepkind alias = stepkind::alias;
constexpr stepkind option = stepkind::option;
constexpr stepkind optionalias = stepkind::optionalias;

// The steps in their order; a key defined twice ends with its second value.
const tablestep aliastable[] = {
    {integer, "z", "1"},
    {alias, "e:w", "wall"},
    {alias, "start", "nranblcwz1zna12345kxshvbuwfnf1nvanc"},
    // b: shared flags that b mode toggles
    {alias, "b:a", "alternate"},
    {alias, "b:w", "wall"},
    {alias, "b:f", "floor"},
    {alias, "b:l", "frame"},
    {alias, "b:m", "movie"},
    {alias, "b:c", "character"},
    {alias, "b:p", ""},
    // c: the macros of c mode
    {alias, "c:s", "nranf0nblwnxtrnttnc"},
    {alias, "c:x", "nranbclwnf0nvanc"},
    {alias, "c:0", "nranf0nvanc"},
    {alias, "c:r", "nranc"},
    {alias, "c:g", "ncxngx"},
    {alias, "c:1", "nranbclwn3uvnxunc"},
    {alias, "c:2", "nranbcn7bvnxrbunc"},
    {alias, "c:3", "nranx13tni1n213hnbmcnc"},
    {alias, "c:4", "nranx13ni1n413hnbmcnc"},
    {alias, "c:5", "nranf8nx23n8123nc"},
    {alias, "c:6", "nranx3n813hnbmcnc"},
    {alias, "c:7", "nrana12345hnbmhnx5nc"},
    {alias, "c:8", "nranxu32n83n8hnc"},
    {alias, "c:9", "nranxunc"},
    {alias, "d:d", "display"},
    {alias, "d:m", "message"},
    // l: the lectures that l mode selects
    {alias, "l:c", "lecture/casus"},
    {alias, "l:d", "lecture/design"},
    {alias, "l:v", "lecture/qem"},
    {alias, "l:i", "lecture/imm"},
    {alias, "l:m", "lecture/imm"},
    {alias, "l:1", "lecture/convergence"},
    {alias, "l:2", "lecture/standards"},
    {alias, "l:3", "lecture/retrieval"},
    {alias, "l:4", "lecture/eca"},
    {alias, "l:a", "lecture/awc"},
    {alias, "l:e", "lecture/eca"},
    {alias, "l:s", "lecture/step"},
    {alias, "l:t", "lecture/tam"},
    // s: the slide sets that s mode selects
    {alias, "s:c", "slides/casus"},
    {alias, "s:d", "slides/design"},
    {alias, "s:i", "slides/imm"},
    {alias, "s:1", "slides/convergence"},
    {alias, "s:2", "slides/standards"},
    {alias, "s:3", "slides/retrieval"},
    {alias, "s:4", "slides/eca"},
    {alias, "s:a", "slides/awc"},
    {alias, "s:s", "slides/step"},
    {alias, "s:t", "slides/tam"},
    {alias, "s:e", "slides/eca"},
    {option, "text", "text/design"},
    {option, "help", "help"},
    // t: the caption and message flags, and the texts that t mode selects
    {alias, "t:x", "display:off"},
    {alias, "t:m", "message:off"},
    {alias, "t:h", "help"},
    {optionalias, "t:t", "text"},
    {alias, "t:h", "text/help"},
    {alias, "t:a", "text/awc"},
    {alias, "t:3", "text/step"},
    {alias, "t:c", "text/casus"},
    {alias, "t:d", "text/design"},
    {alias, "t:v", "text/qem"},
    {alias, "t:t", "text/tam"},
    {alias, "t:i", "text/imm"},
    {alias, "t:1", "text/convergence"},
    {alias, "t:2", "text/standards"},
    {alias, "t:3", "text/retrieval"},
    {alias, "t:4", "text/eca"},
    {alias, "t:e", "text/eca"},
    // v: the view flags that v mode toggles
    {alias, "v:1", "1"},
    {alias, "v:2", "2"},
    {alias, "v:0", "0"},
    {alias, "v:3", "3"},
    {alias, "v:4", "4"},
    {alias, "v:5", "5"},
    {alias, "v:6", "6"},
    {alias, "v:7", "7"},
    {alias, "v:8", "8"},
    {alias, "v:9", "9"},
    {alias, "v:b", "back"},
    {alias, "v:u", "under"},
    {alias, "v:v", "video"},
    // x: the children that x mode shows or hides
    {alias, "x:0", "scene:0"},
    {alias, "x:1", "scene:1"},
    {alias, "x:2", "scene:2"},
    {alias, "x:3", "scene:3"},
    {alias, "x:4", "scene:4"},
    {alias, "x:5", "scene:5"},
    {alias, "x:6", "scene:6"},
    {alias, "x:7", "scene:7"},
    {alias, "x:8", "scene:8"},
    {alias, "x:9", "scene:9"},
    {alias, "x:b", "back"},
    {alias, "x:c", "circle"},
    {alias, "x:d", "dolphin"},
    {alias, "x:f", "flag"},
    {alias, "x:g", "game"},
    {alias, "x:k", "knot"},
    {alias, "x:m", "morph"},
    {alias, "x:s", "spectrum"},
    {alias, "x:t", "trio"},
    {alias, "x:r", "running"},
    {alias, "x:u", "under"},
    {alias, "x:v", "video"},
    {alias, "x:w", "water"},
    {alias, "x:x", "x"},
    {alias, "x:z", "text"},
    // w: the water flags that w mode toggles
    {alias, "w:e", "water:env:off"},
    {alias, "w:w", "water:off"},
};

}  // namespace

int dossiersample::macros(const char* text) {
  if (text) return execute(text);
  for (const tablestep& step : aliastable) {
    switch (step.kind) {
      case integer:
        ds(step.name, std::atoi(step.value));
        break;
      case alias:
        eq(step.name, step.value);
        break;
      case option:
        opt(step.name, step.value);
        break;
      case optionalias:
        eq(step.name, opt(step.value, nullptr));
    }
  }
  return 0;
}

int dossiersample::execute(const char* name) {
  if (!name) return 0;
  int depth = iopt("exec", 0);
  // An option set to the largest int from outside stays there rather than overflow.
  iopt("exec", depth < INT_MAX ? depth + 1 : depth);

  // A name without an alias stands for itself. An undefined key ("f:0", "c:q") comes back
  // as itself and runs nothing because of its ':'; a text of one character never runs. The
  // empty text is tested before its second character, which it does not have.
  const char* text = eq(name, nullptr);
  if (text && text[0] != '\0' && text[1] != '\0' && text[1] != ':') {
    for (const char* at = text; *at; ++at) {
      const char key[2] = {*at, '\0'};
      handle("key", key);
    }
  }

  // An integer option of 0 is written as its text: iopt with 0 would read.
  if (depth == 0) {
    opt("exec", "0");
  } else {
    iopt("exec", depth);
  }
  return 0;
}
