#include "fuzz/scenedriver.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>

#include "player/run/session.h"
#include "player/script/catalog.h"
#include "qem/host.h"
#include "qem/scenes.h"

namespace {

using text = std::optional<std::string>;

const char* const namedvalues[] = {"space", "back", "return", "tab", "up", "down", "left", "right"};

struct namedkind {
  uint8_t letter;
  const char* kind;
};
const namedkind namedkinds[] = {
    {'k', "key"}, {'s', "shift"}, {'a', "arrow"}, {'t', "stop"}, {'m', "amico"},
};

// The options that the scenes read, in the order of the seeds' letters: "update" is 'a'.
const char* const options[] = {
    "update",
    "text:head",
    "text:scroll:1",
    "text:scroll:2",
    "speed:1",
    "speed:2",
    "layout",
    "tx",
    "message",
    "info",
    "start",
    "exec",
    "flip",
    "text",
    "scene",
    "bgcolor",
    "fx(4:1)",
    "scale(4:2)",
    "translation(4:3)",
    "opt(4)",
    "text:head:x",
    "fx(3:1)",
    "layout(3)",
    "help",
    "text:scroll:1:x",
};

// The shared settings that the scenes read, the texts first ("dossier(start)" is 'a').
const char* const sharedtexts[] = {"dossier(start)", "bgcolor", "last", "overlay", "effect"};
const char* const sharedintegers[] = {
    "alternate",  "message:off", "display:off", "flip",       "mode:shift",
    "displace:a", "displace:z",  "walk:speed",  "shoot",      "z",
    "a",          "focus",       "radar",       "focus:stop", "run:1",
};

// What one input may ask for at most, so that an input that runs long is a hang and not
// merely a great deal of work: each long text can become a macro of 100 000 keys that every
// later load replays.
constexpr size_t longtext = 100000;
constexpr int longtexts = 1;
constexpr int reloads = 2;
constexpr int mostframes = 10000;

class inputbytes {
 public:
  inputbytes(const uint8_t* data, size_t size) : at(data), end(data + size) {}
  bool empty() const { return at == end; }
  uint8_t byte() { return at == end ? 0 : *at++; }
  // An index below n: 'a' for 0, 'b' for 1 and so on, round.
  size_t pick(size_t n) { return (byte() + n - 'a' % n) % n; }

  text value() {
    uint8_t choice = byte();
    if (choice >= 'A' && choice < 'A' + std::size(namedvalues)) return namedvalues[choice - 'A'];
    switch (choice) {
      case '~':
        return std::nullopt;
      case '_':
        return std::string();
      case '*': {
        const char c = static_cast<char>(byte());
        return std::string(longleft-- > 0 ? longtext : 1, c).c_str();
      }
      case '#': {
        std::string bytes;
        for (size_t n = byte(); n > 0 && !empty(); --n) bytes += static_cast<char>(byte());
        return std::string(bytes.c_str());  // as the scenes see it, up to a NUL
      }
      default:
        return std::string(1, static_cast<char>(choice)).c_str();
    }
  }

  text kind() {
    if (!empty())
      for (const namedkind& named : namedkinds)
        if (*at == named.letter) {
          ++at;
          return named.kind;
        }
    return value();
  }

 private:
  const uint8_t* at;
  const uint8_t* end;
  int longleft = longtexts;
};

// A session command (not read from a script line: a text may hold any byte but NUL).
command commandof(verb what, std::string name = "", std::string text = "", long long number = 0,
                  double seconds = 0.0) {
  command c;
  c.what = what;
  c.name = std::move(name);
  c.text = std::move(text);
  c.number = number;
  c.seconds = seconds;
  return c;
}

// The operations of one input, turned into the session's commands and performed on the scene
// under test, the main scene. A text that reads as null (a read, to the host: nothing is
// written) makes no command, since no command can hold one.
class hostrun {
 public:
  hostrun(inputbytes& in, session& run) : in(in), run(run) {}
  void operation();

 private:
  void perform(const command& c) {
    std::string error;
    run.perform(c, ++line, error);
  }
  // count frames, as many as the input may still run.
  void frames(long long count) {
    count = std::min<long long>(count, framesleft);
    framesleft -= count;
    if (count > 0) perform(commandof(verb::frame, "", "", count));
  }
  // A frame whose step is seconds: the clock set that much less one step ahead first (never
  // below 0), then one frame.
  void frameafter(double seconds) {
    if (framesleft <= 0) return;
    perform(commandof(verb::clock, "", "", 0, std::max(0.0, session::clock() + seconds - step)));
    frames(1);
  }

  static constexpr double step = 1.0 / 60.0;  // the session's own
  inputbytes& in;
  session& run;
  int line = 0;
  int reloadsleft = reloads;
  long long framesleft = mostframes;
};

void hostrun::operation() {
  uint8_t op = in.byte();
  switch (op) {
    case 'F':
      frames(1);
      break;
    case 'N':
      frames(in.byte() + 1);
      break;
    case 'W':
      frameafter(in.byte() / 2.0);
      break;
    case 'R':
      perform(commandof(verb::restore));
      break;
    case 'D':
      perform(commandof(verb::render));
      break;
    case 'L':
      if (reloadsleft-- > 0) perform(commandof(verb::load));
      break;
    case 'C':
      perform(commandof(verb::ctrl, "", "", in.byte() & 1));
      break;
    case 'T':
      perform(commandof(verb::clock, "", "", 0, in.byte() * 60.0));
      break;
    case 'S':
      perform(commandof(verb::select, "", "", static_cast<signed char>(in.byte())));
      break;
    case 'I':
      perform(commandof(verb::select, "", "", in.byte() & 1 ? INT_MAX : INT_MIN));
      break;
    case 'U':
      perform(commandof(verb::iopt, "update", "", 1));
      break;
    case 'O': {
      const char* name = options[in.pick(std::size(options))];
      if (text value = in.value()) perform(commandof(verb::opt, name, *value));
      break;
    }
    case 'G': {
      size_t which = in.pick(std::size(sharedtexts) + std::size(sharedintegers));
      text value = in.value();
      if (which < std::size(sharedtexts)) {
        if (value) perform(commandof(verb::cm, sharedtexts[which], *value));
      } else {
        int number = value && !value->empty() ? static_cast<signed char>((*value)[0]) : 0;
        perform(commandof(verb::ds, sharedintegers[which - std::size(sharedtexts)], "", number));
      }
      break;
    }
    case 'X':
      if (text commands = in.value()) perform(commandof(verb::exec, "", *commands));
      break;
    case 'V': {
      text kind = in.kind();
      text value = in.value();
      if (kind && value) perform(commandof(verb::event, *kind, *value));
      break;
    }
    case 'K':
      if (text value = in.value()) perform(commandof(verb::event, "key", *value));
      break;
    default:
      perform(commandof(verb::event, "key", op ? std::string(1, static_cast<char>(op)) : ""));
      break;
  }
}

// The inputs run on each host, written on the standard error stream when the process ends.
struct hostcounts {
  long full = 0;
  long part = 0;
  long empty = 0;
  ~hostcounts() {
    if (full + part + empty > 0)
      std::fprintf(stderr,
                   "inputs: %ld on the full host, %ld on part of it, %ld on the empty host\n", full,
                   part, empty);
  }
};
hostcounts counted;

// The default catalogue, read with its files once.
const catalogue& fullcatalogue() {
  static const catalogue read = [] {
    catalogue c;
    std::string error;
    if (!readdefaultcatalog(c, error)) std::abort();
    return c;
  }();
  return read;
}

// The entries of the default catalogue that the bits of the next bytes keep, one bit an
// entry, in order.
catalogue someofcatalog(inputbytes& in) {
  const catalogue& all = fullcatalogue();
  catalogue kept{all.folder, {}, {}};
  uint8_t bits = 0;
  for (size_t entry = 0; entry < all.entries.size(); ++entry) {
    if (entry % 8 == 0) bits = in.byte();
    if (bits & 1) kept.entries.push_back(all.entries[entry]);
    bits >>= 1;
  }
  return kept;
}

// Declares the host's content that the input's first byte chooses.
void declarecontent(inputbytes& in) {
  const uint8_t host = in.byte();
  if (host & 1) {
    ++counted.empty;
    return;
  }
  std::vector<std::string> notes;
  if (host & 0x80) {
    ++counted.part;
    declarecatalog(someofcatalog(in), notes);
  } else {
    ++counted.full;
    declarecatalog(fullcatalogue(), notes);
  }
}

}  // namespace

void runscenes(const fuzzplugin& plugin, const uint8_t* data, size_t size) {
  inputbytes in(data, size);
  host::reset();
  plugin.forget();
  declarecontent(in);
  plugin.declare();
  const int count = static_cast<int>(plugin.scenes.size());
  const int chosen = ((in.byte() - '0') % count + count) % count;
  dxscene* scene = dxscene::scr(plugin.scenes[chosen], nullptr);
  if (!scene) std::abort();
  dxscene::_main(scene);
  scene->_load();
  observers nobody;
  session performs(nobody);
  hostrun run(in, performs);
  while (!in.empty()) run.operation();
  host::reset();
}
